// The power rarity chances of the game database: per Elo step, one tier
// table per power offer of a match, each listing rarities with a chance.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/records/enums.h"

namespace Raid {

struct PowerTierData {
  friend bool operator==(const PowerTierData&, const PowerTierData&) = default;

  RarityType m_PowerRarity = RarityType::STARTER;
  // A percentage.
  float m_Chance = 0;
};

struct PowerTiersByOffer {
  friend bool operator==(const PowerTiersByOffer&, const PowerTiersByOffer&) = default;

  std::vector<PowerTierData> m_Tiers;
};

struct PowerTiersByElo {
  friend bool operator==(const PowerTiersByElo&, const PowerTiersByElo&) = default;

  int32_t m_Elo = 0;
  std::vector<PowerTiersByOffer> m_TiersByOffer;
};

// One Elo threshold of the power modification chances: the chances of the
// modification types NONE, MECH and SPIRIT, in that order. Written as an
// object with the keys "Key" and "Value".
struct PowerModificationChance {
  friend bool operator==(const PowerModificationChance&, const PowerModificationChance&) = default;

  int32_t Key = 0;
  std::vector<int32_t> Value;
};

}  // namespace Raid
