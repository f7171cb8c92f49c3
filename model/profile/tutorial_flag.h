// The tutorial flag request a finished tutorial fight sends, chosen by the
// player's current tutorial step. Finishing the third fight marks the third
// and fourth tutorials done together, so that step sends TUTO_04's flag.
#pragma once

#include <optional>

#include "model/player/account_flags.h"
#include "model/profile/profile_models.h"

namespace Model {

// Nothing once the tutorial is completed.
std::optional<TutorialPlayerFlagRequest> TutorialFlagRequestFor(TutorialStep step, int32_t skulls, float batteryLevel);

}  // namespace Model
