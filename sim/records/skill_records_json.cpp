/*
 * Gives the records that skills carry their JSON form. Each field function passes a visitor one
 * key and one member at a time, and the RAID_JSON_RECORD lines at the end tie a function to its
 * record. A member that is itself a record goes to the visitor whole, so its keys stand only in
 * its own function. The key strings are part of the format: renaming one changes the JSON, and a
 * member left out of its function is not visited.
 */
#include "sim/records/skill_records_json.h"

#include "sim/json/json_fields.h"
#include "sim/records/character_stats_json.h"

namespace Raid {
namespace {

// R is deduced from the argument, so the same list can bind to a const record as well as to a
// writable one.
template <class V, class R>
void StatusEffectRecordFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_KeywordIdentifier", r.m_KeywordIdentifier);
  visit("m_Effect", r.m_Effect);
  visit("m_HasAmount", r.m_HasAmount);
  visit("m_ScalingStat", r.m_ScalingStat);
  visit("m_Expiration", r.m_Expiration);
  visit("m_IsBuff", r.m_IsBuff);
  visit("m_IsConsideredDamage", r.m_IsConsideredDamage);
  visit("m_IsConsideredHeal", r.m_IsConsideredHeal);
  visit("m_IsConsideredShield", r.m_IsConsideredShield);
  visit("m_IsInvisible", r.m_IsInvisible);
  visit("m_PersistsThroughDeath", r.m_PersistsThroughDeath);
  visit("m_PassiveBehaviourId", r.m_PassiveBehaviourId);
}

// Template settings and live state share one list: m_CasterId, null until the effect is attached,
// and m_Amount, the running total of an attached stack, are visited with the rest. m_StatusEffect
// is the shared kind record, whose own m_Id is separate from the m_Id listed here.
template <class V, class R>
void StatusEffectDataFields(V& visit, R& r) {
  visit("m_IsGuaranteed", r.m_IsGuaranteed);
  visit("m_ChancePerHit", r.m_ChancePerHit);
  visit("m_Target", r.m_Target);
  visit("m_HitsAmount", r.m_HitsAmount);
  visit("m_IsFast", r.m_IsFast);
  visit("m_ResolveAfterExpirations", r.m_ResolveAfterExpirations);
  visit("m_Amount", r.m_Amount);
  visit("m_Multiplier", r.m_Multiplier);
  visit("m_MultiplierValue", r.m_MultiplierValue);
  visit("m_Id", r.m_Id);
  visit("m_CasterId", r.m_CasterId);
  visit("m_Element", r.m_Element);
  visit("m_FirstRound", r.m_FirstRound);
  visit("m_StatusEffect", r.m_StatusEffect);
}

// m_ConditionHasTriggered is visited beside the fields that describe the condition, so the flag is
// part of the JSON form too.
template <class V, class R>
void ConditionDataFields(V& visit, R& r) {
  visit("m_Condition", r.m_Condition);
  visit("m_TypeOfSkill", r.m_TypeOfSkill);
  visit("m_Conditional", r.m_Conditional);
  visit("m_ConditionAmount", r.m_ConditionAmount);
  visit("m_ConditionCharacter", r.m_ConditionCharacter);
  visit("m_ConditionalStatusEffectType", r.m_ConditionalStatusEffectType);
  visit("m_ConditionalStatusEffect", r.m_ConditionalStatusEffect);
  visit("m_ConditionalElement", r.m_ConditionalElement);
  visit("m_IsFast", r.m_IsFast);
  visit("m_TriggerAfterPhase", r.m_TriggerAfterPhase);
  visit("m_ConditionHasTriggered", r.m_ConditionHasTriggered);
}

// m_BuffsAndDebuffs is optional: a default-built SkillStatChanges has none, which differs from
// holding stats that are all zero.
template <class V, class R>
void StatChangesFields(V& visit, R& r) {
  visit("m_BuffsAndDebuffs", r.m_BuffsAndDebuffs);
  visit("m_Expiration", r.m_Expiration);
  visit("m_Target", r.m_Target);
  visit("m_Multiplier", r.m_Multiplier);
  visit("m_MultiplierValue", r.m_MultiplierValue);
}

// Some keys of SpecialEffect appear here flat, among them m_SpecialEffect and
// m_PoolOfRandomStatus, not as one nested record. A change to SpecialEffectFields therefore does
// not reach conditions.
template <class V, class R>
void SkillConditionFields(V& visit, R& r) {
  visit("m_ConditionData", r.m_ConditionData);
  visit("m_ConditionPhase", r.m_ConditionPhase);
  visit("m_Modifier", r.m_Modifier);
  visit("m_ModifierStatusEffect", r.m_ModifierStatusEffect);
  visit("m_ModifierStatChanges", r.m_ModifierStatChanges);
  visit("m_ModifierCombatAttributes", r.m_ModifierCombatAttributes);
  visit("m_ModifierCombatExtraValue", r.m_ModifierCombatExtraValue);
  visit("m_ModifierAdditionalEffects", r.m_ModifierAdditionalEffects);
  visit("m_ModifierTarget", r.m_ModifierTarget);
  visit("m_SpecialEffect", r.m_SpecialEffect);
  visit("m_PoolOfRandomStatus", r.m_PoolOfRandomStatus);
  visit("m_NumberOfRandomStatusApplied", r.m_NumberOfRandomStatusApplied);
  visit("m_StatusEffectTypeSpecial", r.m_StatusEffectTypeSpecial);
  visit("m_StatusEffectSpecial", r.m_StatusEffectSpecial);
  visit("m_ModifierAdditionalCombatValue", r.m_ModifierAdditionalCombatValue);
  visit("m_ModifierHitsAmount", r.m_ModifierHitsAmount);
}

// m_SpecialEffect is the enum naming the kind of effect, not a nested record. The pool is an
// optional list of StatusEffectData, so its entries follow the form of that record.
template <class V, class R>
void SpecialEffectFields(V& visit, R& r) {
  visit("m_SpecialResolveAfterExpirations", r.m_SpecialResolveAfterExpirations);
  visit("m_SpecialEffect", r.m_SpecialEffect);
  visit("m_TargetSpecial", r.m_TargetSpecial);
  visit("m_PoolOfRandomStatus", r.m_PoolOfRandomStatus);
  visit("m_NumberOfRandomStatusApplied", r.m_NumberOfRandomStatusApplied);
  visit("m_RandomStatusAmountMultiplier", r.m_RandomStatusAmountMultiplier);
  visit("m_StatusEffectTypeSpecial", r.m_StatusEffectTypeSpecial);
  visit("m_StatusEffectSpecial", r.m_StatusEffectSpecial);
  visit("m_AmountSpecial", r.m_AmountSpecial);
}

// Lists the CombatBlock record and is unrelated to the view template of the same name in
// skill_effect_blocks.h.
template <class V, class R>
void CombatBlockFields(V& visit, R& r) {
  visit("m_Phase", r.m_Phase);
  visit("m_Value", r.m_Value);
  visit("m_HitsAmount", r.m_HitsAmount);
  visit("m_Target", r.m_Target);
  visit("m_Multiplier", r.m_Multiplier);
  visit("m_MultiplierValue", r.m_MultiplierValue);
  visit("m_TrueDamage", r.m_TrueDamage);
}

template <class V, class R>
void PassiveDataFields(V& visit, R& r) {
  visit("m_Trigger", r.m_Trigger);
  visit("m_ConditionData", r.m_ConditionData);
  visit("m_Effect", r.m_Effect);
  visit("m_StatusEffect", r.m_StatusEffect);
  visit("m_StatChanges", r.m_StatChanges);
  visit("m_SpecialEffect", r.m_SpecialEffect);
  visit("m_ValueChange", r.m_ValueChange);
}

}  // namespace

// These stand outside the unnamed namespace because the header declares them in Raid for other
// files, while the field functions stay private to this one. A record added to the header's
// declarations needs its line here as well.
RAID_JSON_RECORD(StatusEffectRecord, StatusEffectRecordFields)
RAID_JSON_RECORD(StatusEffectData, StatusEffectDataFields)
RAID_JSON_RECORD(ConditionData, ConditionDataFields)
RAID_JSON_RECORD(SkillStatChanges, StatChangesFields)
RAID_JSON_RECORD(SkillCondition, SkillConditionFields)
RAID_JSON_RECORD(SpecialEffect, SpecialEffectFields)
RAID_JSON_RECORD(CombatBlock, CombatBlockFields)
RAID_JSON_RECORD(PassiveData, PassiveDataFields)

}  // namespace Raid
