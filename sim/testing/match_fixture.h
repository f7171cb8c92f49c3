// TEST SUPPORT: match data over the fixture database for the simulator's
// tests: player-against-player line-ups of the fixture heroes (each with
// Strike, Mend and Guard) and raids over the fixture enemies. Not game
// content.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sim/records/enums.h"
#include "sim/records/match_data.h"

namespace Raid {
class GameDatabase;
}

namespace Raid::Testing {

// Cards of the match database beside the fixture's: light attacks on an
// enemy that cost 1, 4 and 5, one of cost 2 whose next card of the side
// costs 3 less, and an instant guard of cost 1 beside the fixture's.
namespace MatchIds {
inline constexpr const char* kJab = "skill_9001";
inline constexpr const char* kCut = "skill_9002";
inline constexpr const char* kSlash = "skill_9003";
inline constexpr const char* kOpener = "skill_9004";
inline constexpr const char* kParry = "skill_9005";
}  // namespace MatchIds

// The fixture database with sturdier heroes (six times the health), so
// that a match lasts a number of rounds, and the cards of MatchIds.
void LoadMatchDatabase(GameDatabase& database);

// One hero slot of a fixture hero variant at level 1 with its cards
// (Strike, Mend and Guard unless given).
HeroLineUp::HeroConfig FixtureHero(const std::string& variantId, const std::vector<std::string>& cards = {});

// Two sides of `heroesPerSide` heroes each (Knight, Sage, Knight, ...), the
// given kind and round limit; players at level 5 and 7.
MatchData MakeVersusMatch(SimulationType kind, int32_t maxRounds, bool againstPlayer, int heroesPerSide = 3,
                          const std::vector<std::string>& cards = {});

// A raid of `stages` stages of one wolf each, starting at `initialStage`.
MatchData MakeRaidMatch(int32_t stages, int32_t initialStage, int32_t maxRounds);

}  // namespace Raid::Testing
