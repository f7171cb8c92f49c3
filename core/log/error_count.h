// How many errors the game log has reported in this process. Code that keeps
// a result instead of computing it again keeps only one whose computation
// reported none: computing it again would have reported them again.
#pragma once

#include <cstdint>

namespace GameUtils::GameLog {

std::uint64_t ErrorsReported();

}  // namespace GameUtils::GameLog
