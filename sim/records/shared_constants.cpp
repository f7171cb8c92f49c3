/*
 * Holds the table of perk slot rarities per hero level and the two lookups over the fixed tables,
 * by slot and by emote id.
 */
#include "sim/records/shared_constants.h"

#include <algorithm>

namespace Raid {
namespace {

constexpr RarityType U = RarityType::UNCOMMON;
constexpr RarityType R = RarityType::RARE;
constexpr RarityType E = RarityType::EPIC;
constexpr RarityType L = RarityType::LEGENDARY;
// COUNT is no rarity a slot can have, so it can mark a closed one.
constexpr RarityType Locked = RarityType::COUNT;

}  // namespace

const std::array<std::array<RarityType, SharedConstants::Game::kPerkSlots>, SharedConstants::Game::kHeroLevels>
    SharedConstants::Game::PerkSlotRaritiesByLevel = {{
        {U, Locked, Locked},
        {R, Locked, Locked},
        {R, U, Locked},
        {R, R, Locked},
        {E, R, Locked},
        {E, E, Locked},
        {L, E, Locked},
        {L, E, U},
        {L, E, R},
        {L, E, E},
    }};

// The first open row is the unlock level because no slot closes again further down the table. Slot
// 1 opens in row 2, giving level 3, and slot 2 in row 7, giving level 8.
int32_t SharedConstants::Game::GetPerkSlotUnlockLevel(int slot) {
  if (slot < 0 || slot >= kPerkSlots) return -1;
  for (int level = 0; level < kHeroLevels; ++level) {
    if (PerkSlotRaritiesByLevel[static_cast<std::size_t>(level)][static_cast<std::size_t>(slot)] != Locked) {
      return level + 1;
    }
  }
  return -1;
}

bool SharedConstants::Game::Emotes::IsDefaultEmote(const std::optional<std::string>& emoteDefId) {
  if (!emoteDefId) return false;
  return std::find(DefaultEmoteIds.begin(), DefaultEmoteIds.end(), *emoteDefId) != DefaultEmoteIds.end();
}

}  // namespace Raid
