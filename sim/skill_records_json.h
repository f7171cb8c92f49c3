// JSON form of the records that skills carry: status effects and their
// records, condition data, stat changes, skill conditions, special effects,
// combat blocks and passive data. Keys are the field names.
#pragma once

#include "sim/condition_data.h"
#include "sim/passive_data.h"
#include "sim/skill_condition.h"
#include "sim/skill_effects.h"
#include "sim/skill_stat_changes.h"
#include "sim/status_effect_data.h"

namespace Raid {
namespace Json {
class Value;
class Writer;
}  // namespace Json

void FromJson(const Json::Value& json, StatusEffectRecord& out);
void ToJson(Json::Writer& writer, const StatusEffectRecord& in);
void FromJson(const Json::Value& json, StatusEffectData& out);
void ToJson(Json::Writer& writer, const StatusEffectData& in);
void FromJson(const Json::Value& json, ConditionData& out);
void ToJson(Json::Writer& writer, const ConditionData& in);
void FromJson(const Json::Value& json, SkillStatChanges& out);
void ToJson(Json::Writer& writer, const SkillStatChanges& in);
void FromJson(const Json::Value& json, SkillCondition& out);
void ToJson(Json::Writer& writer, const SkillCondition& in);
void FromJson(const Json::Value& json, SpecialEffect& out);
void ToJson(Json::Writer& writer, const SpecialEffect& in);
void FromJson(const Json::Value& json, CombatBlock& out);
void ToJson(Json::Writer& writer, const CombatBlock& in);
void FromJson(const Json::Value& json, PassiveData& out);
void ToJson(Json::Writer& writer, const PassiveData& in);

}  // namespace Raid
