/*
 * Supplies the JSON field lists of an applied status effect and of a random pool entry, each bound
 * to its class by the record macro.
 */
#include "content/defs/status_effect_data_def.h"

namespace {

template <class V, class R>
void StatusEffectDataDefFields(V& visit, R& r) {
  visit("m_StatusEffectDef", r.m_StatusEffectDef);
  visit("m_IsGuaranteed", r.m_IsGuaranteed);
  visit("m_ChancePerHit", r.m_ChancePerHit);
  visit("m_Target", r.m_Target);
  visit("m_HitsAmount", r.m_HitsAmount);
  visit("m_IsFast", r.m_IsFast);
  visit("m_ResolveAfterExpirations", r.m_ResolveAfterExpirations);
  visit("m_Amount", r.m_Amount);
  visit("m_Multiplier", r.m_Multiplier);
  visit("m_MultiplierValue", r.m_MultiplierValue);
}

// A pool entry carries no target, hit count or multiplier, and its amount is stored as
// m_BaseAmount rather than m_Amount.
template <class V, class R>
void RandomStatusEffectDataFields(V& visit, R& r) {
  visit("m_StatusEffectDef", r.m_StatusEffectDef);
  visit("m_IsGuaranteed", r.m_IsGuaranteed);
  visit("m_BaseAmount", r.m_BaseAmount);
}

}  // namespace

CONTENT_JSON_RECORD(StatusEffectDataDef, StatusEffectDataDefFields)
CONTENT_JSON_RECORD(RandomStatusEffectData, RandomStatusEffectDataFields)
