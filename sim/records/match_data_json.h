// JSON form of the match data (the backend's match response and the match
// document) and of the owned skill and hero records inside it.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/match_data.h"
#include "sim/records/owned_items.h"

namespace Raid {

RAID_JSON_DECLARE(SkillInstanceData)
RAID_JSON_DECLARE(HeroPerks)
RAID_JSON_DECLARE(SkinInstanceData::Equipable)
RAID_JSON_DECLARE(SkinInstanceData)
RAID_JSON_DECLARE(HeroLineUp::HeroConfig)
RAID_JSON_DECLARE(HeroLineUp)
RAID_JSON_DECLARE(MatchData)

}  // namespace Raid
