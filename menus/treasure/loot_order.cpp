/*
 * Compares loot by skin first and rarity second, and sorts with that comparison.
 */
#include "menus/treasure/loot_order.h"

#include <algorithm>

namespace menus {

int CompareLootItems(const Raid::LootItem& a, const Raid::LootItem& b) {
  const bool aSkin = a.m_ItemType == Raid::ItemType::ASPECT;
  const bool bSkin = b.m_ItemType == Raid::ItemType::ASPECT;
  if (aSkin != bSkin) return aSkin ? 1 : -1;
  // Rarities 1 and 3 give -2, so the lower goes first.
  return static_cast<int>(a.m_ItemRarity) - static_cast<int>(b.m_ItemRarity);
}

void SortLootItems(std::vector<Raid::LootItem>& items) {
  // Stable, so equal items keep their order.
  std::stable_sort(items.begin(), items.end(),
                   [](const Raid::LootItem& a, const Raid::LootItem& b) { return CompareLootItems(a, b) < 0; });
}

}  // namespace menus
