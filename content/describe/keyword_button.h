// What the text builder asks of a keyword button beside a skill card or a
// power description: show one keyword's explanation, a finished text (a
// status icon's title, description and turns left), or the list of random
// status effects a skill can apply, and be shown or hidden. The skill
// book's button component implements it.
#pragma once

#include <string>

#include "sim/records/character_stats.h"

namespace Raid {
class Skill;
}
class KeywordConfigurationClass;

class KeywordButton {
 public:
  virtual ~KeywordButton() = default;

  virtual void Setup(const KeywordConfigurationClass& configuration, float scale) = 0;
  virtual void Setup(const std::string& text, float scale) = 0;
  virtual void SetupListOfRandomStatus(const KeywordConfigurationClass& configuration, const Raid::Skill& skill,
                                       const Raid::CharacterStats& casterStats, const Raid::CharacterStats& targetStats,
                                       float scale) = 0;
  virtual void SetActive(bool active) = 0;

 protected:
  KeywordButton() = default;
  KeywordButton(const KeywordButton&) = default;
  KeywordButton& operator=(const KeywordButton&) = default;
};
