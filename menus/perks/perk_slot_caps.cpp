/*
 * Looks up a hero level's row in the slot table, clamping high levels.
 */
#include "menus/perks/perk_slot_caps.h"

#include <algorithm>

#include "sim/records/shared_constants.h"

namespace menus {

PerkSlotCaps PerkSlotCapsAtLevel(int heroLevel) {
  using Game = Raid::SharedConstants::Game;
  static_assert(Game::kPerkSlots == 3);
  if (heroLevel < 1) return {Raid::RarityType::COUNT, Raid::RarityType::COUNT, Raid::RarityType::COUNT};
  // Level 1 reads row 0; levels above kHeroLevels read the last row.
  const int row = std::min(heroLevel, Game::kHeroLevels) - 1;
  return Game::PerkSlotRaritiesByLevel[static_cast<std::size_t>(row)];
}

}  // namespace menus
