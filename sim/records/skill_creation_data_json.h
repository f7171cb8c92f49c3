// JSON form of the skill creation record (the game database's
// "skillsCreationData" entries) and its level and mastery progress entries.
#pragma once

#include "sim/json/json_declare.h"
#include "sim/records/skill_creation_data.h"

namespace Raid {

RAID_JSON_DECLARE(SkillCreationData::MasteryProgressData)
RAID_JSON_DECLARE(SkillCreationData::LevelProgressData)
RAID_JSON_DECLARE(SkillCreationData)

}  // namespace Raid
