// JSON form of the owned-item records, asset ids and player summaries, as
// backend responses and the match document carry them.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/asset_id.h"
#include "sim/records/owned_items.h"
#include "sim/records/player_info.h"

namespace Raid {

RAID_JSON_DECLARE(CollectibleData)
RAID_JSON_DECLARE(AssetId)
RAID_JSON_DECLARE(EmoteInstanceData)
RAID_JSON_DECLARE(EquippedRune)
RAID_JSON_DECLARE(PlayerInfo)
RAID_JSON_DECLARE(PlayerDataAspect)

}  // namespace Raid
