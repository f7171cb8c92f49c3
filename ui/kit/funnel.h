// The funnel of a player's flow (log-in, sign-up, account links): each step
// is counted as a funnel event, and a failed step also records the player's
// action error, so the analytics see where players drop out and why.
#pragma once

#include <string>
#include <string_view>

#include "core/errors/backend_response_code.h"

namespace ui::kit {

void TrackStep(std::string_view event);
// Counts the step and records its error: `text`, or the code's error text
// and name ("…:CONNECTION_ERROR") when there is none.
void TrackStepError(std::string_view event, BackendResponseCode code, const std::string& text);

}  // namespace ui::kit
