// The order in which the treasure room reveals a chest's loot: by
// ascending rarity, hero skins last; items of equal rank keep the loot's
// order, so every run shows the same order.
#pragma once

#include <vector>

#include "sim/records/loot.h"

namespace menus {

// Above 0 when `a` goes after `b`: a skin after anything else, else by
// rarity.
int CompareLootItems(const Raid::LootItem& a, const Raid::LootItem& b);
void SortLootItems(std::vector<Raid::LootItem>& items);

}  // namespace menus
