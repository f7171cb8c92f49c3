// The journal's name of a match result seen from the local player.
#pragma once

#include <string>

#include "sim/records/enums.h"

namespace fight {

// "VICTORY", "DEFEAT", "DRAW" or "OUT_OF_ROUNDS"; a value outside them reads
// as a defeat.
std::string MatchResultName(Raid::MatchResult result);

}  // namespace fight
