// JSON form of SimConfig (the backend's match data and the match document
// carry it under "m_SimConfig") and of RaidChest.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/raid_chest.h"
#include "sim/records/sim_config.h"

namespace Raid {

RAID_JSON_DECLARE(RaidChest)
RAID_JSON_DECLARE(SimConfig::RaidPVEConfig::RaidStage)
RAID_JSON_DECLARE(SimConfig::RaidPVEConfig::ModifierData)
RAID_JSON_DECLARE(SimConfig::RaidPVEConfig)
RAID_JSON_DECLARE(SimConfig::EndlessPVEConfig::EndlessStage)
RAID_JSON_DECLARE(SimConfig::EndlessPVEConfig)
RAID_JSON_DECLARE(SimConfig)

}  // namespace Raid
