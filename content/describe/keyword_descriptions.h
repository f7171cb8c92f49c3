// `KeywordDescriptions`: the keyword table. For every keyword identifier a
// description tag may name (status effects, special effects, passive
// triggers, placeholders) it says which text stands for the keyword inside a
// description, which text explains it, how it is styled and whether it gets
// a keyword button beside a card. Entry i takes its texts from
// "SKILLDESC/TID_KDK" + i and "SKILLDESC/TID_KDD" + i, so the list order is
// part of the texts. Look-ups scan the list; the first exact match wins.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/tolk_color_id.h"

// One keyword: how it reads and how it is styled.
class KeywordConfigurationClass {
 public:
  // The look-up key, compared exactly (case and spaces count).
  std::string m_Identifier;
  // Text id of the keyword's plain name (keyword buttons, added-status lines).
  std::string m_KeywordTID;
  // The keyword's text inside a description; filled by LoadTranslations.
  std::string m_ParsedKeyword;
  // Text id of the explanation that keyword buttons show.
  std::string m_DescriptionTID;
  // The explanation of tooltips; filled by LoadTranslations.
  std::string m_Description;
  bool m_Bold = false;
  bool m_ExtraBold = false;
  bool m_Italics = false;
  TolkColorId m_Color = TolkColorId::NO_COLOR;
  // A keyword button is shown only with this and m_HasAtlasIcon.
  bool m_ShowAsTooltip = false;
  // The formatted keyword is preceded by the sprite m_AtlasName (when not
  // empty).
  bool m_HasAtlasIcon = false;
  std::string m_AtlasName;
  // Address of the keyword button's icon.
  std::string m_Icon;
  // "%" goes after the styled text, before any other style.
  bool m_AddPercentage = false;
};

CONTENT_JSON_DECLARE(KeywordConfigurationClass)

class KeywordDescriptions {
 public:
  using KeywordConfigurationClass = ::KeywordConfigurationClass;

  static constexpr std::string_view m_TidTagK = "SKILLDESC/TID_KDK";
  static constexpr std::string_view m_TidTagD = "SKILLDESC/TID_KDD";

  KeywordDescriptions() = default;
  // Copies own their entries: translating a copy leaves the source alone.
  KeywordDescriptions(const KeywordDescriptions& other);
  KeywordDescriptions& operator=(const KeywordDescriptions& other);
  KeywordDescriptions(KeywordDescriptions&&) = default;
  KeywordDescriptions& operator=(KeywordDescriptions&&) = default;
  ~KeywordDescriptions() = default;

  // Held by pointer so that the entries handed out stay the table's own
  // (a null entry, written as null, is passed over).
  std::vector<std::shared_ptr<KeywordConfigurationClass>> m_Descriptions;

  // Fills every entry's m_ParsedKeyword and m_Description from the table by
  // its position; a missing text id leaves the text empty, quietly.
  void LoadTranslations();

  // The stored entry of the identifier; when there is none, one error line
  // and a new blank entry (no text, no style, no icon): never null.
  std::shared_ptr<const KeywordConfigurationClass> GetKeywordConfiguration(std::string_view identifier) const;
  // The stored entry, or null without a log line.
  const KeywordConfigurationClass* FindKeywordConfiguration(std::string_view identifier) const;
  // The entry's m_Description / m_ParsedKeyword; "" without an entry.
  std::string GetKeywordDescription(std::string_view identifier) const;
  std::string GetParsedKeyword(std::string_view identifier) const;
};

CONTENT_JSON_DECLARE(KeywordDescriptions)
