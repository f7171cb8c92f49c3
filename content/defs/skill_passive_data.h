// `SkillPassiveData`: a skill's passive: when it fires, the condition it
// checks (only for the triggers that look at a condition) and what it does.
#pragma once

#include <cstdint>
#include <optional>

#include "content/defs/def_reader.h"
#include "content/defs/special_effect_data.h"
#include "content/defs/status_effect_data_def.h"
#include "sim/records/enums.h"
#include "sim/records/skill_records_json.h"
#include "sim/records/skill_stat_changes.h"

class SkillPassiveData {
 public:
  // Whether the trigger consults the condition: START_OF_ROUND,
  // END_OF_ROUND, PLAY_SKILL, TARGETED_BY_SKILL and DURING_PLAY_SKILL; for
  // any other the passive has no condition.
  bool TriggerReadsCondition() const;
  // The condition's element as the simulator gets it: kept for COMBO, else
  // UNDEFINED.
  Raid::Element CarriedConditionalElement() const;

  Raid::PassiveTrigger m_Trigger = Raid::PassiveTrigger::NONE;
  Raid::TypeOfSkill m_TypeOfSkill = Raid::TypeOfSkill::ANY;
  Raid::ConditionType m_Condition = Raid::ConditionType::NONE;
  Raid::ConditionalFlag m_Conditional = Raid::ConditionalFlag::TRUE;
  int32_t m_ConditionAmount = 0;
  // Whose state is checked for TARGETED_BY_SKILL.
  Raid::ConditionCharacterSelfCaster m_ConditionCharacterSelfCaster = Raid::ConditionCharacterSelfCaster::SELF;
  // Whose state is checked for DURING_PLAY_SKILL.
  Raid::ConditionCharacterSelfTarget m_ConditionCharacterSelfTarget = Raid::ConditionCharacterSelfTarget::SELF;
  Raid::StatusEffectFilter m_ConditionalStatusEffectType = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectType m_ConditionalStatusEffect = Raid::StatusEffectType::UNDEFINED;
  Raid::Element m_ConditionalElement = Raid::Element::FIRE;
  Raid::PassiveEffect m_Effect = Raid::PassiveEffect::IMPROVE_SKILL_VALUE;
  std::optional<StatusEffectDataDef> m_StatusEffect;
  std::optional<Raid::SkillStatChanges> m_StatChanges;
  std::optional<SpecialEffectData> m_SpecialEffect;
  float m_ValueChange = 0.0f;
};

CONTENT_JSON_DECLARE(SkillPassiveData)
