// JSON form of the game database document and of the records that only it
// carries: character creation records, power tiers, power modification
// chances ("Key"/"Value" pairs), raid scaling tiers and tutorial scripts.
#pragma once

#include "sim/database/character_creation_data.h"
#include "sim/database/game_database_record.h"
#include "sim/json/json_declare.h"
#include "sim/records/power_tiers.h"
#include "sim/records/raid_scaling_tier.h"
#include "sim/records/tutorial_config.h"

namespace Raid {

RAID_JSON_DECLARE(CharacterCreationData)
RAID_JSON_DECLARE(PowerTierData)
RAID_JSON_DECLARE(PowerTiersByOffer)
RAID_JSON_DECLARE(PowerTiersByElo)
RAID_JSON_DECLARE(PowerModificationChance)
RAID_JSON_DECLARE(RaidScalingTier)
RAID_JSON_DECLARE(TutorialHeroConfig)
RAID_JSON_DECLARE(TutorialConfig::ActionData)
RAID_JSON_DECLARE(TutorialConfig::ItemChoiceData)
RAID_JSON_DECLARE(TutorialConfig::EnemyActions)
RAID_JSON_DECLARE(TutorialConfig)
RAID_JSON_DECLARE(StructGameDatabase)

}  // namespace Raid
