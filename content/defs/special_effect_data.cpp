/*
 * Pairs each stored field name of a special effect with its member and hands the list to the JSON
 * record macro.
 */
#include "content/defs/special_effect_data.h"

namespace {

// The record type is a parameter, so the same list binds to a const or a mutable record. A member
// added to the class but not listed here is never shown to the visitor.
template <class V, class R>
void SpecialEffectDataFields(V& visit, R& r) {
  visit("m_SpecialEffect", r.m_SpecialEffect);
  visit("m_TargetSpecial", r.m_TargetSpecial);
  visit("m_SpecialResolveAfterExpirations", r.m_SpecialResolveAfterExpirations);
  visit("m_PoolOfRandomStatus", r.m_PoolOfRandomStatus);
  visit("m_NumberOfRandomStatusApplied", r.m_NumberOfRandomStatusApplied);
  visit("m_RandomStatusAmountMultiplier", r.m_RandomStatusAmountMultiplier);
  visit("m_DispelAll", r.m_DispelAll);
  visit("m_DispelAmount", r.m_DispelAmount);
  visit("m_ManaAmount", r.m_ManaAmount);
  visit("m_CardsAmount", r.m_CardsAmount);
  visit("m_StatusEffectTypeSpecial", r.m_StatusEffectTypeSpecial);
  visit("m_StatusEffectSpecial", r.m_StatusEffectSpecial);
  visit("m_StatusEffectAmountSpecial", r.m_StatusEffectAmountSpecial);
}

}  // namespace

CONTENT_JSON_RECORD(SpecialEffectData, SpecialEffectDataFields)
