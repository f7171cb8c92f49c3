// JSON form of the loot, chest and reward records.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/loot.h"

namespace Raid {

RAID_JSON_DECLARE(LootItem)
RAID_JSON_DECLARE(Loot)
RAID_JSON_DECLARE(Loot::LootGroup)
RAID_JSON_DECLARE(Item)
RAID_JSON_DECLARE(RewardPerELO)
RAID_JSON_DECLARE(LootCriteriaFilter)
RAID_JSON_DECLARE(LootCriteriaItem)
RAID_JSON_DECLARE(Chest::SkillSlot)
RAID_JSON_DECLARE(Chest::Slot)
RAID_JSON_DECLARE(Chest::LootSlots)
RAID_JSON_DECLARE(Chest)

}  // namespace Raid
