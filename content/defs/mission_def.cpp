/*
 * Maps JSON members to the fields of a mission and of the hero-naming editor asset; each quoted
 * name must match the member name in the content data, so both change together.
 */
#include "content/defs/mission_def.h"

namespace {

template <class V, class R>
void DefaultSkillsHeroDefFields(V& visit, R& r) {
  visit("m_Hero", r.m_Hero);
}

}  // namespace

CONTENT_JSON_RECORD(DefaultSkillsHeroDef, DefaultSkillsHeroDefFields)

void ReadFields(Raid::Json::FieldReader& read, MissionDef& def) {
  read("m_RaidDef", def.m_RaidDef);
  read("m_Reward", def.m_Reward);
  read("m_UseTutorialTeam", def.m_UseTutorialTeam);
  read("m_RequiresPreviousMission", def.m_RequiresPreviousMission);
  read("m_RequiredMissionEditor", def.m_RequiredMissionEditor);
  read("m_RequiredMissionId", def.m_RequiredMissionId);
}
