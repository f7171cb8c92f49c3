// The countdown text of the play-mode slots: days, hours and minutes of a
// remaining time, "2d 5h 3m " (each part once the larger ones are shown,
// ending with a blank), or "1m" under a minute.
#pragma once

#include <cstdint>
#include <string>

namespace menus {

std::string GetEndEventTime(std::int64_t remainingMs);

}  // namespace menus
