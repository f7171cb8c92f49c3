/*
 * Builds a condition and settles at construction whom it examines, with AlwaysExaminesCaster
 * picking out the kinds that overrule the character argument.
 */
#include "sim/records/condition_data.h"

namespace Raid {

// A COMBO built with another character holds SELF. The override happens only here, so a value
// assigned to m_ConditionCharacter later is kept as given. The latch is no parameter and starts
// false.
ConditionData::ConditionData(ConditionType condition, TypeOfSkill typeOfSkill, ConditionalFlag conditional,
                             int32_t amount, ConditionCharacter character, StatusEffectFilter statusEffectType,
                             StatusEffectType statusEffect, Element element, bool isFast, bool triggerAfterPhase)
    : m_Condition(condition),
      m_TypeOfSkill(typeOfSkill),
      m_Conditional(conditional),
      m_ConditionAmount(amount),
      m_ConditionCharacter(AlwaysExaminesCaster(condition) ? ConditionCharacter::SELF : character),
      m_ConditionalStatusEffectType(statusEffectType),
      m_ConditionalStatusEffect(statusEffect),
      m_ConditionalElement(element),
      m_IsFast(isFast),
      m_TriggerAfterPhase(triggerAfterPhase) {}

// A kind that is not listed keeps the character it was given.
bool ConditionData::AlwaysExaminesCaster(ConditionType condition) {
  switch (condition) {
    case ConditionType::COMBO:
    case ConditionType::TRIFORCE:
    case ConditionType::MANA_MELT:
    case ConditionType::FULL_MANA_MELT:
    case ConditionType::PREVIOUS_SKILL_COST:
    case ConditionType::FULL_PREVIOUS_SKILL_COST:
    case ConditionType::CLOSER:
    case ConditionType::ROUND_REACHED:
      return true;
    default:
      return false;
  }
}

}  // namespace Raid
