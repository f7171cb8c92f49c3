// The names of the tutorial's enumerations as the journal and the tracked
// events spell them ("PLAY_SKILL", "FIRST_KILL", "CENTER_MESSAGE" ...).
#pragma once

#include <string>

#include "content/tutorial/tutorial_data.h"

namespace tutorial_names {

std::string ActionTypeName(TutorialData::RoundActions::ActionType kind);
std::string InterruptionName(TutorialData::TutorialConfig::InterruptionType kind);
std::string HighlightName(TutorialData::RoundActions::HelpData::HighlightType kind);
// A step or round number in a tracked event's name: two digits at least.
std::string StepNumber(int value);

}  // namespace tutorial_names
