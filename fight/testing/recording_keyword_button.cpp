/*
 * Turns calls on the button into lines of text in `calls`, kept in the order received, so a test
 * can compare them with a list of strings.
 */
#include "fight/testing/recording_keyword_button.h"

#include <sstream>

#include "content/describe/keyword_descriptions.h"
#include "sim/combat/skill.h"

namespace fight_testing {

void RecordingKeywordButton::Setup(const KeywordConfigurationClass& configuration, float /*scale*/) {
  calls.push_back("keyword " + configuration.m_Identifier);
}

void RecordingKeywordButton::Setup(const std::string& text, float scale) {
  std::ostringstream line;
  // The stream's default float format drops trailing zeros: a scale of 1.0f with "Burn" gives
  // "text 1: Burn".
  line << "text " << scale << ": " << text;
  calls.push_back(line.str());
}

void RecordingKeywordButton::SetupListOfRandomStatus(const KeywordConfigurationClass& configuration,
                                                     const Raid::Skill& skill,
                                                     const Raid::CharacterStats& /*casterStats*/,
                                                     const Raid::CharacterStats& /*targetStats*/, float /*scale*/) {
  calls.push_back("random " + configuration.m_Identifier);
  // Overwritten on each call; a skill without a definition id leaves an empty string here, not the
  // id from an earlier call.
  lastRandomSkill = skill.m_SkillDefId.value_or(std::string());
}

void RecordingKeywordButton::SetActive(bool active) { calls.push_back(active ? "active 1" : "active 0"); }

}  // namespace fight_testing
