// The matches the simulator fuzz targets play their inputs on: the test
// match database and fixture match data of each kind the rules treat
// apart. Built once per process.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/database/game_database.h"
#include "sim/records/match_data.h"
#include "sim/testing/match_fixture.h"

namespace fuzz {

inline const Raid::GameDatabase& MatchDatabase() {
  static const Raid::GameDatabase& database = []() -> const Raid::GameDatabase& {
    static Raid::GameDatabase loaded;
    Raid::Testing::LoadMatchDatabase(loaded);
    return loaded;
  }();
  return database;
}

struct FuzzMatch {
  const char* name;
  Raid::MatchData match;
  bool player1Board;
};

// Against another person from either board, both sides local, and a raid.
inline const std::vector<FuzzMatch>& FuzzMatches() {
  static const std::vector<FuzzMatch> matches = {
      {"pvp-player1", Raid::Testing::MakeVersusMatch(Raid::SimulationType::PVP, 12, true), true},
      {"pvp-player2", Raid::Testing::MakeVersusMatch(Raid::SimulationType::PVP, 12, true, 2), false},
      {"sandbox", Raid::Testing::MakeVersusMatch(Raid::SimulationType::SANDBOX, 12, false, 1), true},
      {"raid", Raid::Testing::MakeRaidMatch(3, 0, 12), true},
  };
  return matches;
}

}  // namespace fuzz
