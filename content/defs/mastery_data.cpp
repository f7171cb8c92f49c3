/*
 * Lists a mastery entry's JSON members in the visitor template that the record macro is given.
 */
#include "content/defs/mastery_data.h"

namespace {

template <class V, class R>
void MasteryDataFields(V& visit, R& r) {
  visit("m_Mastery", r.m_Mastery);
  visit("m_Quality", r.m_Quality);
  visit("m_QualityValue", r.m_QualityValue);
  visit("m_Chance", r.m_Chance);
}

}  // namespace

CONTENT_JSON_RECORD(MasteryData, MasteryDataFields)
