// JSON form of the skill creation record (the game database's
// "skillsCreationData" entries) and its level and mastery progress entries.
#pragma once

#include "sim/skill_creation_data.h"

namespace Raid {
namespace Json {
class Value;
class Writer;
}  // namespace Json

void FromJson(const Json::Value& json, SkillCreationData::MasteryProgressData& out);
void ToJson(Json::Writer& writer, const SkillCreationData::MasteryProgressData& in);
void FromJson(const Json::Value& json, SkillCreationData::LevelProgressData& out);
void ToJson(Json::Writer& writer, const SkillCreationData::LevelProgressData& in);
void FromJson(const Json::Value& json, SkillCreationData& out);
void ToJson(Json::Writer& writer, const SkillCreationData& in);

}  // namespace Raid
