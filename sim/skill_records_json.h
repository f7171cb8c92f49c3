// JSON form of the records that skills carry: status effects and their
// records, condition data, stat changes, skill conditions, special effects,
// combat blocks and passive data. Keys are the field names.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/condition_data.h"
#include "sim/passive_data.h"
#include "sim/skill_condition.h"
#include "sim/skill_effects.h"
#include "sim/skill_stat_changes.h"
#include "sim/status_effect_data.h"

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
