/*
 * Ties the passive's members to their JSON names and answers which parts of its condition count.
 * One field list serves the record macro, while the two methods leave the stored values alone and
 * derive their answers from the trigger and the condition type.
 */
#include "content/defs/skill_passive_data.h"

namespace {

// Each string is the key used in the JSON data, so renaming one stops existing records from
// filling that member.
template <class V, class R>
void SkillPassiveDataFields(V& visit, R& r) {
  visit("m_Trigger", r.m_Trigger);
  visit("m_TypeOfSkill", r.m_TypeOfSkill);
  visit("m_Condition", r.m_Condition);
  visit("m_Conditional", r.m_Conditional);
  visit("m_ConditionAmount", r.m_ConditionAmount);
  visit("m_ConditionCharacterSelfCaster", r.m_ConditionCharacterSelfCaster);
  visit("m_ConditionCharacterSelfTarget", r.m_ConditionCharacterSelfTarget);
  visit("m_ConditionalStatusEffectType", r.m_ConditionalStatusEffectType);
  visit("m_ConditionalStatusEffect", r.m_ConditionalStatusEffect);
  visit("m_ConditionalElement", r.m_ConditionalElement);
  visit("m_Effect", r.m_Effect);
  visit("m_StatusEffect", r.m_StatusEffect);
  visit("m_StatChanges", r.m_StatChanges);
  visit("m_SpecialEffect", r.m_SpecialEffect);
  visit("m_ValueChange", r.m_ValueChange);
}

}  // namespace

CONTENT_JSON_RECORD(SkillPassiveData, SkillPassiveDataFields)

bool SkillPassiveData::TriggerReadsCondition() const {
  using Raid::PassiveTrigger;
  switch (m_Trigger) {
    case PassiveTrigger::START_OF_ROUND:
    case PassiveTrigger::END_OF_ROUND:
    case PassiveTrigger::PLAY_SKILL:
    case PassiveTrigger::TARGETED_BY_SKILL:
    case PassiveTrigger::DURING_PLAY_SKILL:
      return true;
    // A trigger added to the enum lands here and counts as having no condition until it gets a
    // case above.
    default:
      return false;
  }
}

Raid::Element SkillPassiveData::CarriedConditionalElement() const {
  return m_Condition == Raid::ConditionType::COMBO ? m_ConditionalElement : Raid::Element::UNDEFINED;
}
