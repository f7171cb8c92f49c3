// The rewards answer of the embedded backend's served match: the match as
// the backend saw it played (its data, seeds and round actions) replayed by
// the simulator on the content set's database, answered with the replay's
// result, checksum and scores, as the game backend validates a match.
#pragma once

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "backend/served_match.h"

namespace tools {

// A ValidateResponse document of the played match; the database is
// converted from the content folder once, at the first call. A match that
// cannot be read or replayed answers a defeat with checksum and scores 0.
std::function<nlohmann::json(const local_backend::PlayedMatch&)> ReplayedRewards(std::filesystem::path assets);

}  // namespace tools
