// Names of players as the game shows them, and collection names per backend
// target.
#pragma once

#include <string>
#include <string_view>

namespace GameUtils {

// The name, lower-cased when `lower`. A name of 10 or more characters that
// the player id starts with (a name generated from the id) reads as "you"
// for the signed-in player and as "player" for anyone else.
std::string GetPlayerDisplayName(std::string_view playerId, std::string_view name, bool lower);

// The name prefixed with "dev_", "stage_", "demo_" or "prod_" for the
// backend target; unchanged for another target value.
std::string GetEnvironmentKey(std::string_view name);

}  // namespace GameUtils
