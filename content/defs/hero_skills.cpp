// The skill cards of a hero: its six default cards, and the ones that
// belong to it among all loaded skills.
#include <string>

#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"

std::vector<const SkillDef*> HeroDef::GetOwnedSkills() const {
  std::vector<const SkillDef*> owned;
  for (const SkillDef* skill : GameUtils::GameData().GetAllSkills()) {
    // The link is tested before it is followed, so a skill without a loaded hero is passed over.
    // Heroes are matched by id, and the result keeps the order of the loaded skills.
    if (skill->m_OwnedByHero && skill->m_ParentHero && skill->m_ParentHero->m_Id == m_Id) owned.push_back(skill);
  }
  return owned;
}

std::vector<SkillInstance> HeroDef::GetDefaultSkills() const {
  std::vector<SkillInstance> skills;
  const DefLink<SkillDef>* slots[] = {&m_DefaultSkill1, &m_DefaultSkill2, &m_DefaultSkill3,
                                      &m_DefaultSkill4, &m_DefaultSkill5, &m_DefaultSkill6};
  // Counts from 1 to match the member names, and moves on for empty slots too, so the error names
  // the right slot. An empty slot shortens the result instead of leaving a gap.
  int slot = 1;
  for (const DefLink<SkillDef>* skill : slots) {
    if (*skill) {
      skills.emplace_back(*skill->Get());
    } else {
      GameUtils::GameLog::LogError("HeroDef " + m_Id + " has no loaded skill in default slot " + std::to_string(slot));
    }
    ++slot;
  }
  return skills;
}
