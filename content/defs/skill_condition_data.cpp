/*
 * Gives the condition record its JSON form and decides how much of its special status filter is
 * carried to the simulator. One field list pairs the stored keys with their members and is handed
 * to the record macro. The two accessors are chained: the specific effect is reached through the
 * filter's accessor, so both obey the same special-effect rule.
 */
#include "content/defs/skill_condition_data.h"

namespace {

// R is deduced from the argument, so one list can walk a const record as well as a mutable one. A
// key is the member's name inside the nested record, without the owner's prefix.
template <class V, class R>
void SkillConditionDataFields(V& visit, R& r) {
  visit("m_Condition", r.m_Condition);
  visit("m_ConditionPhase", r.m_ConditionPhase);
  visit("m_ConditionCharacterSelfTarget", r.m_ConditionCharacterSelfTarget);
  visit("m_Conditional", r.m_Conditional);
  visit("m_ConditionAmount", r.m_ConditionAmount);
  visit("m_ConditionalStatusEffectType", r.m_ConditionalStatusEffectType);
  visit("m_ConditionalStatusEffect", r.m_ConditionalStatusEffect);
  visit("m_ConditionalElement", r.m_ConditionalElement);
  visit("m_IsFast", r.m_IsFast);
  visit("m_TriggerAfterPhase", r.m_TriggerAfterPhase);
  visit("m_Modifier", r.m_Modifier);
  visit("m_ModifierStatusEffect", r.m_ModifierStatusEffect);
  visit("m_ModifierCombatAttributes", r.m_ModifierCombatAttributes);
  visit("m_ModifierCombatExtraValue", r.m_ModifierCombatExtraValue);
  visit("m_ModifierAdditionalEffects", r.m_ModifierAdditionalEffects);
  visit("m_ModifierTarget", r.m_ModifierTarget);
  visit("m_SpecialEffect", r.m_SpecialEffect);
  visit("m_PoolOfRandomStatus", r.m_PoolOfRandomStatus);
  visit("m_NumberOfRandomStatus", r.m_NumberOfRandomStatus);
  visit("m_StatusEffectTypeSpecial", r.m_StatusEffectTypeSpecial);
  visit("m_StatusEffectSpecial", r.m_StatusEffectSpecial);
  visit("m_ModifierAdditionalCombatValue", r.m_ModifierAdditionalCombatValue);
  visit("m_ModifierHitsAmount", r.m_ModifierHitsAmount);
  visit("m_ModifierStatChanges", r.m_ModifierStatChanges);
}

}  // namespace

CONTENT_JSON_RECORD(SkillConditionData, SkillConditionDataFields)

Raid::StatusEffectFilter SkillConditionData::CarriedStatusEffectTypeSpecial() const {
  // The stored filter is masked, not cleared: under another special effect
  // m_StatusEffectTypeSpecial keeps what was read, so code that needs the carried value must ask
  // here.
  return m_SpecialEffect == Raid::SpecialEffectType::INCREASE_STATUS_AMOUNT ? m_StatusEffectTypeSpecial
                                                                            : Raid::StatusEffectFilter::ANY;
}

Raid::StatusEffectType SkillConditionData::CarriedStatusEffectSpecial() const {
  // Tests the masked filter, not the raw field: a stored SPECIFIC under another special effect has
  // already become ANY, which gives UNDEFINED.
  return CarriedStatusEffectTypeSpecial() == Raid::StatusEffectFilter::SPECIFIC ? m_StatusEffectSpecial
                                                                                : Raid::StatusEffectType::UNDEFINED;
}
