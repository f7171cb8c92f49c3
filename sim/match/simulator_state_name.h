// The names of the simulator's states, as its trace and the client's
// playback lines print them.
#pragma once

#include "sim/records/enums.h"

namespace Raid {

// The enumerator's name ("PLAY_SKILL"); "UNKNOWN" for a number no member
// holds.
const char* SimulatorStateName(SimulatorState state);

}  // namespace Raid
