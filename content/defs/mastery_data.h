// `MasteryData`: one mastery a rune or a level step adds to a skill: the
// mastery's id, its quality tier, the value text of that quality and its
// chance in percent.
#pragma once

#include <cstdint>
#include <string>

#include "content/defs/def_reader.h"

class MasteryData {
 public:
  friend bool operator==(const MasteryData&, const MasteryData&) = default;

  std::string m_Mastery;
  int32_t m_Quality = 0;
  std::string m_QualityValue;
  float m_Chance = 0.0f;
};

CONTENT_JSON_DECLARE(MasteryData)
