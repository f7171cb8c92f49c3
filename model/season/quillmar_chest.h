// The chests the top-league (Quillmar) chest stands for: its own chest, then
// one upgrade per interval of trophies above the start, the upgrades taken
// in turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/season/season_models.h"

namespace Model {

// No upgrade when the interval is 0 or less or the season lists none (an
// error line for a missing list once an upgrade is due).
std::vector<std::string> GetQuillmarChestIds(const QuillmarChestResponse& chest, int32_t maxTrophies);

}  // namespace Model
