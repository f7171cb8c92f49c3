// `MiscellaneousDescriptions`: the short translated sentences of single skill
// properties (cast time, ultimate, focus, pierce, melee, skill crit chance
// and damage, execute) that skill descriptions put in front of a skill's
// text. Unlike the other description tables each entry names its own text
// id, translated with the shared translation (no-break marks resolved).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/defs/def_reader.h"

class MiscellaneousDescriptions {
 public:
  enum class MiscKeywordType : int32_t {
    CAST = 0,
    ULTIMATE = 1,
    FOCUS = 2,
    PIERCE = 3,
    MELEE = 4,
    SKILL_CRIT_CHANCE = 5,
    SKILL_CRIT_DAMAGE = 6,
    EXECUTE = 7,
  };

  class MiscKeyword {
   public:
    MiscKeywordType m_Identifier = MiscKeywordType::CAST;
    std::string m_Tid;
    // The translation; empty until LoadTranslations.
    std::string m_Description;
  };

  // A kind-to-text dictionary the asset format declares; nothing holds one.
  using DescriptionsDictionary = std::map<MiscKeywordType, std::string>;

  // The first entry of a kind wins.
  std::vector<MiscKeyword> m_MiscellaneousDescriptions;
  // Kept like the other tables' prefixes; nothing reads it.
  std::string m_TidTag = "SKILLDESC/TID_MISCD";

  // Each entry's m_Description becomes the translation of its m_Tid.
  void LoadTranslations();
  // The first entry of that kind's text; "" when no entry has it.
  std::string GetDescription(MiscKeywordType kind) const;
};

CONTENT_JSON_DECLARE(MiscellaneousDescriptions::MiscKeyword)
CONTENT_JSON_DECLARE(MiscellaneousDescriptions)
