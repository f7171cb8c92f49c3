// One raid scaling tier of the game database: the percentage by which raid
// enemies grow for players of a league and division.
#pragma once

#include <cstdint>

#include "sim/records/enums.h"

namespace Raid {

struct RaidScalingTier {
  friend bool operator==(const RaidScalingTier&, const RaidScalingTier&) = default;

  League m_League = League::BRONZE;
  Division m_Division = Division::NONE;
  int32_t m_Percentage = 0;
};

}  // namespace Raid
