// TEST SUPPORT: match data over the fixture database for the simulator's
// tests: player-against-player line-ups of the fixture heroes (each with
// Strike, Mend and Guard) and raids over the fixture enemies. Not game
// content.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sim/enums.h"
#include "sim/match_data.h"

namespace Raid::Testing {

// One hero slot of a fixture hero variant at level 1 with its three cards.
HeroLineUp::HeroConfig FixtureHero(const std::string& variantId);

// Two sides of `heroesPerSide` heroes each (Knight, Sage, Knight, ...), the
// given kind and round limit; players at level 5 and 7.
MatchData MakeVersusMatch(SimulationType kind, int32_t maxRounds, bool againstPlayer, int heroesPerSide = 3);

// A raid of `stages` stages of one wolf each, starting at `initialStage`.
MatchData MakeRaidMatch(int32_t stages, int32_t initialStage, int32_t maxRounds);

}  // namespace Raid::Testing
