/*
 * Names the keyword entries for JSON, translates them in place and returns a text by kind, which
 * makes LoadTranslations a step that must precede GetDescription.
 */
#include "content/describe/miscellaneous_descriptions.h"

#include "core/text/translation.h"

namespace {

template <class V, class R>
void MiscKeywordFields(V& visit, R& r) {
  visit("m_Identifier", r.m_Identifier);
  visit("m_Tid", r.m_Tid);
  visit("m_Description", r.m_Description);
}

template <class V, class R>
void MiscellaneousDescriptionsFields(V& visit, R& r) {
  visit("m_MiscellaneousDescriptions", r.m_MiscellaneousDescriptions);
}

}  // namespace

CONTENT_JSON_RECORD(MiscellaneousDescriptions::MiscKeyword, MiscKeywordFields)
CONTENT_JSON_RECORD(MiscellaneousDescriptions, MiscellaneousDescriptionsFields)

void MiscellaneousDescriptions::LoadTranslations() {
  for (MiscKeyword& entry : m_MiscellaneousDescriptions) entry.m_Description = GameUtils::GetTranslation(entry.m_Tid);
}

// An entry with an empty text also ends the search, so "" may mean no entry or an entry without
// text.
std::string MiscellaneousDescriptions::GetDescription(MiscKeywordType kind) const {
  for (const MiscKeyword& entry : m_MiscellaneousDescriptions) {
    if (entry.m_Identifier == kind) return entry.m_Description;
  }
  return {};
}
