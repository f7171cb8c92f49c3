// The shapes of a round's raid inputs that the simulator keeps between
// steps and the replay records carry: the starter power grid and the raid
// shop purchases. kNoIndex is the "none" value of every 8-bit index.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/values/ordered_dictionary.h"

namespace Raid {

inline constexpr uint8_t kNoIndex = 255;

// The starter power id each hero (row) carries in each slot (column).
using RaidPowerGrid = std::array<std::array<std::optional<std::string>, 3>, 3>;
// Raid perk id -> definition id of the hero that receives it.
using RaidPerkAssignment = OrderedDictionary<std::string, std::string>;

}  // namespace Raid
