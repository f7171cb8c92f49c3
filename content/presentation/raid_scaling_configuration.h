// `RaidScalingConfiguration`: the percentages by which raid enemies grow
// for players of each league and division, copied into the simulator's
// game database in list order. Read from the catalogue entry of type
// "RaidScalingConfiguration".
#pragma once

#include <vector>

#include "content/defs/def_reader.h"
#include "sim/records/raid_scaling_tier.h"

class RaidScalingConfiguration {
 public:
  std::vector<Raid::RaidScalingTier> m_RaidScalingConfig;
};

CONTENT_JSON_DECLARE(RaidScalingConfiguration)
