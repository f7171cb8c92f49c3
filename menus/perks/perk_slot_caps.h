// The highest rarity each of a hero's three perk slots accepts at a hero
// level (COUNT: the slot is still locked), from the game's slot table.
#pragma once

#include <array>

#include "sim/records/enums.h"

namespace menus {

using PerkSlotCaps = std::array<Raid::RarityType, 3>;

// All three locked below level 1; the last row above the table's levels.
PerkSlotCaps PerkSlotCapsAtLevel(int heroLevel);

}  // namespace menus
