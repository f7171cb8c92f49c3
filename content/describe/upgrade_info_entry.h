// One line of a skill's upgrade preview: the rich text, its colour, the
// icon's address (empty for none) and the tag the line belongs to.
#pragma once

#include <string>

#include "engine/core/color.h"

struct UpgradeInfoEntry {
  std::string m_Text;
  engine::Color m_Color = engine::Color::White();
  std::string m_Sprite;
  std::string m_KeywordKey;

  friend bool operator==(const UpgradeInfoEntry&, const UpgradeInfoEntry&) = default;
};
