/*
 * Reads the keyword table from JSON, copies it, fills in its texts and looks entries up by
 * identifier. An entry's position in the list picks its text ids, so copies keep the order and
 * null entries keep their place. LoadTranslations writes the two texts into the entries, and the
 * text getters return whatever is stored there at the time. Look-ups walk the list from the front
 * and differ in how they treat an unknown identifier: a null, an empty text, or a logged error
 * with a blank entry.
 */
#include "content/describe/keyword_descriptions.h"

#include <string>

#include "core/log/game_log.h"
#include "core/text_ids/text_id_lookup.h"

namespace {

// The record type is a template parameter, so one field list can visit a const record as well as
// one being filled. A new member has to be added here to be visited.
template <class V, class R>
void KeywordConfigurationFields(V& visit, R& r) {
  visit("m_Identifier", r.m_Identifier);
  visit("m_KeywordTID", r.m_KeywordTID);
  visit("m_ParsedKeyword", r.m_ParsedKeyword);
  visit("m_DescriptionTID", r.m_DescriptionTID);
  visit("m_Description", r.m_Description);
  visit("m_Bold", r.m_Bold);
  visit("m_ExtraBold", r.m_ExtraBold);
  visit("m_Italics", r.m_Italics);
  visit("m_Color", r.m_Color);
  visit("m_ShowAsTooltip", r.m_ShowAsTooltip);
  visit("m_HasAtlasIcon", r.m_HasAtlasIcon);
  visit("m_AtlasName", r.m_AtlasName);
  visit("m_Icon", r.m_Icon);
  visit("m_AddPercentage", r.m_AddPercentage);
}

template <class V, class R>
void KeywordDescriptionsFields(V& visit, R& r) {
  visit("m_Descriptions", r.m_Descriptions);
}

}  // namespace

CONTENT_JSON_RECORD(KeywordConfigurationClass, KeywordConfigurationFields)
CONTENT_JSON_RECORD(KeywordDescriptions, KeywordDescriptionsFields)

KeywordDescriptions::KeywordDescriptions(const KeywordDescriptions& other) { *this = other; }

KeywordDescriptions& KeywordDescriptions::operator=(const KeywordDescriptions& other) {
  // Without this test, assigning a table to itself would clear the entries it is about to copy.
  if (this == &other) return *this;
  m_Descriptions.clear();
  m_Descriptions.reserve(other.m_Descriptions.size());
  for (const auto& entry : other.m_Descriptions) {
    // A null stays a null instead of being dropped; otherwise the entries after it would move up
    // and take their neighbours' texts.
    m_Descriptions.push_back(entry ? std::make_shared<KeywordConfigurationClass>(*entry) : nullptr);
  }
  return *this;
}

// Entry 3 reads "SKILLDESC/TID_KDK3" and "SKILLDESC/TID_KDD3", and a null before it still counts.
// Entries are changed in place, so pointers handed out earlier see the new texts.
void KeywordDescriptions::LoadTranslations() {
  for (std::size_t i = 0; i < m_Descriptions.size(); ++i) {
    if (!m_Descriptions[i]) continue;
    const std::string index = std::to_string(i);
    m_Descriptions[i]->m_ParsedKeyword = core::ReadTextId(std::string(m_TidTagK) + index);
    m_Descriptions[i]->m_Description = core::ReadTextId(std::string(m_TidTagD) + index);
  }
}

// The pointer is borrowed from the table: it dangles once the entry is gone, for example after the
// table is assigned to.
const KeywordConfigurationClass* KeywordDescriptions::FindKeywordConfiguration(std::string_view identifier) const {
  for (const auto& entry : m_Descriptions) {
    if (entry && entry->m_Identifier == identifier) return entry.get();
  }
  return nullptr;
}

std::shared_ptr<const KeywordConfigurationClass> KeywordDescriptions::GetKeywordConfiguration(
    std::string_view identifier) const {
  for (const auto& entry : m_Descriptions) {
    if (entry && entry->m_Identifier == identifier) return entry;
  }
  GameUtils::GameLog::LogError(
      "Trying to get the keyword configuration for " + std::string(identifier) + ", which doesn't exist", true);
  // The blank entry is not added to the table, so each further miss logs again. Its flags are
  // false, which means it gets no keyword button.
  return std::make_shared<const KeywordConfigurationClass>();
}

std::string KeywordDescriptions::GetKeywordDescription(std::string_view identifier) const {
  const KeywordConfigurationClass* entry = FindKeywordConfiguration(identifier);
  return entry != nullptr ? entry->m_Description : std::string();
}

std::string KeywordDescriptions::GetParsedKeyword(std::string_view identifier) const {
  const KeywordConfigurationClass* entry = FindKeywordConfiguration(identifier);
  return entry != nullptr ? entry->m_ParsedKeyword : std::string();
}
