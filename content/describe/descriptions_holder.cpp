/*
 * Ties each table address in the holder's record to the JSON member of the same name, through one
 * visitor template handed to the record macro.
 */
#include "content/describe/descriptions_holder.h"

namespace {

template <class V, class R>
void ReferencesFields(V& visit, R& r) {
  visit("m_SkillDescriptions", r.m_SkillDescriptions);
  visit("m_KeywordDescriptions", r.m_KeywordDescriptions);
  visit("m_MasteryDescriptions", r.m_MasteryDescriptions);
  visit("m_ConditionDescriptions", r.m_ConditionDescriptions);
  visit("m_MiscellaneousDescriptions", r.m_MiscellaneousDescriptions);
}

}  // namespace

CONTENT_JSON_RECORD(DescriptionsHolder::References, ReferencesFields)
