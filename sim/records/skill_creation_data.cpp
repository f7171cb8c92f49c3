/*
 * Gives a new skill record its default level table, ten copies of one blank entry.
 */
#include "sim/records/skill_creation_data.h"

namespace Raid {

SkillCreationData::SkillCreationData()
    : m_LevelProgress(std::vector<LevelProgressData>(kDefaultLevelCount,
                                                     LevelProgressData{0, std::vector<MasteryProgressData>()})) {}

}  // namespace Raid
