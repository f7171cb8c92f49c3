// The journal lines of the power choice and the starter power assignment,
// on "fight.powers": each line is written whole ("card 0 select",
// "hero pick card=1 hero=ID accepted"), so they read as the player acted.
#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace fight {

inline constexpr const char* kPowersChannel = "fight.powers";

void JournalPowers(engine::Engine& engine, const std::string& line);

}  // namespace fight
