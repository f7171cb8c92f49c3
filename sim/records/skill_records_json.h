// JSON form of the records that skills carry: status effects and their
// records, condition data, stat changes, skill conditions, special effects,
// combat blocks and passive data. Keys are the field names.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/condition_data.h"
#include "sim/records/passive_data.h"
#include "sim/records/skill_condition.h"
#include "sim/records/skill_effects.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/records/status_effect_data.h"

namespace Raid {

RAID_JSON_DECLARE(StatusEffectRecord)
RAID_JSON_DECLARE(StatusEffectData)
RAID_JSON_DECLARE(ConditionData)
RAID_JSON_DECLARE(SkillStatChanges)
RAID_JSON_DECLARE(SkillCondition)
RAID_JSON_DECLARE(SpecialEffect)
RAID_JSON_DECLARE(CombatBlock)
RAID_JSON_DECLARE(PassiveData)

}  // namespace Raid
