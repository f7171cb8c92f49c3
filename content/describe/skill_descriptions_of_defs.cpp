// Skill descriptions of definitions: the definition's skill as the
// converter makes it at its initial level.
#include "content/convert/sim_data_converter.h"
#include "content/defs/skill_def.h"
#include "content/describe/skill_descriptions.h"
#include "sim/combat/skill.h"

KeywordedDescription SkillDescriptions::GetKeywordedDescription(const SkillDef& skill, bool skipPassiveTrigger) const {
  // A custom description is returned before any conversion and with an empty keyword list, so it
  // is never matched against the templates.
  if (skill.m_HasCustomDescription) return {skill.m_SkillDescriptionWithIds, {}};
  const Raid::SkillPtr converted = SimDataConverter::CreateSkill(skill);
  return GetKeywordedDescription(converted.get(), skipPassiveTrigger);
}

SkillDescriptions::SkillDescriptionTemplateClass SkillDescriptions::CreateConditionModifierTemplate(
    const SkillDef& skill) {
  const Raid::SkillPtr converted = SimDataConverter::CreateSkill(skill);
  // A null conversion yields a default template, because the overload called next takes a
  // reference and needs a real object.
  if (converted == nullptr) return SkillDescriptionTemplateClass();
  return CreateConditionModifierTemplate(*converted);
}
