/*
 * Pairs each drop condition with its JSON member name in a visitor template given to the record
 * macro.
 */
#include "content/defs/loot_criteria_data.h"

namespace {

template <class V, class R>
void LootCriteriaFields(V& visit, R& r) {
  visit("m_Editions", r.m_Editions);
  visit("m_Season", r.m_Season);
  visit("m_Battlepass", r.m_Battlepass);
  visit("m_ELONeeded", r.m_ELONeeded);
}

}  // namespace

CONTENT_JSON_RECORD(LootCriteriaData, LootCriteriaFields)
