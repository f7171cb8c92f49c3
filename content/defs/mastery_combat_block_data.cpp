/*
 * Maps a combat block's fields to JSON members through one visitor template; a member absent from
 * the entry leaves the field's default, such as 1 hit.
 */
#include "content/defs/mastery_combat_block_data.h"

namespace {

template <class V, class R>
void CombatBlockDataFields(V& visit, R& r) {
  visit("m_Phase", r.m_Phase);
  visit("m_Value", r.m_Value);
  visit("m_HitsAmount", r.m_HitsAmount);
  visit("m_Target", r.m_Target);
  visit("m_Multiplier", r.m_Multiplier);
  visit("m_MultiplierValue", r.m_MultiplierValue);
  visit("m_TrueDamage", r.m_TrueDamage);
}

}  // namespace

CONTENT_JSON_RECORD(CombatBlockData, CombatBlockDataFields)
