/*
 * Pairs each listed TolkDate field with its JSON name in one template, whose visitor decides what
 * is done with each pair, then registers that list.
 */
#include "model/json/tolk_date_json.h"

#include "sim/json/json_fields.h"

namespace {

template <class V, class R>
void TolkDateFields(V& visit, R& r) {
  visit("m_Day", r.m_Day);
  visit("m_Month", r.m_Month);
  visit("m_Year", r.m_Year);
  visit("m_Hour", r.m_Hour);
  visit("m_Minute", r.m_Minute);
  visit("m_Second", r.m_Second);
  visit("m_UseLocalTime", r.m_UseLocalTime);
  visit("m_ValidDate", r.m_ValidDate);
  visit("m_EpochTime", r.m_EpochTime);
}

}  // namespace

RAID_JSON_RECORD(TolkDate, TolkDateFields)
