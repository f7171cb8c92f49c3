// A keyword button for the fight's tests: a component that records each
// call it gets, as "text <scale>: <text>", "keyword <identifier>",
// "random <identifier>" or "active <0|1>".
#pragma once

#include <string>
#include <vector>

#include "content/describe/keyword_button.h"
#include "engine/core/component.h"

namespace fight_testing {

class RecordingKeywordButton : public engine::Component, public KeywordButton {
 public:
  RecordingKeywordButton() = default;
  RecordingKeywordButton(const RecordingKeywordButton&) = default;

  std::vector<std::string> calls;
  // The definition id of the skill of the last random status list.
  std::string lastRandomSkill;

  void Setup(const KeywordConfigurationClass& configuration, float scale) override;
  void Setup(const std::string& text, float scale) override;
  void SetupListOfRandomStatus(const KeywordConfigurationClass& configuration, const Raid::Skill& skill,
                               const Raid::CharacterStats& casterStats, const Raid::CharacterStats& targetStats,
                               float scale) override;
  void SetActive(bool active) override;
};

}  // namespace fight_testing
