// Writes seed documents made by the project's own code (the test fixture
// database, and whatever else a target reads that is built in code rather
// than kept as a file) into <folder>/<target>/, so the fuzz targets start
// from documents of the current format. scripts/fuzz.sh runs it before each
// fuzzing run, into build/fuzz/seeds/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/match_fixtures.h"
#include "sim/database/game_database_json.h"
#include "sim/json/json.h"
#include "sim/match/replay.h"
#include "sim/match/replay_json.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/match_driver.h"

namespace {

void WriteSeed(const std::filesystem::path& folder, const std::string& target, const std::string& name,
               const std::string& text) {
  const std::filesystem::path dir = folder / target;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const Raid::StructGameDatabase fixture = Raid::Testing::MakeFixtureDatabaseRecord();
  WriteSeed(folder, "game_database", "fixture.json", Raid::Json::Serialize(fixture));

  // Replays of whole matches, as a backend message (queues and arrays) and
  // as the match document stores them (arrays only), and the round each
  // match would send next, after 0 and 1 rounds.
  const auto& matches = fuzz::FuzzMatches();
  for (std::size_t m = 0; m < matches.size(); ++m) {
    Raid::Testing::MatchDriver live(fuzz::MatchDatabase(), matches[m].match, matches[m].player1Board, 3);
    live.PlayBothSides();
    Raid::Replay replay = *live.Sim().m_ReplayFull;
    replay.FillArraysFromQueues();
    WriteSeed(folder, "replay", std::string(matches[m].name) + ".json", Raid::Json::Serialize(replay));
    Raid::Replay encoded = *live.Sim().m_ReplayFull;
    WriteSeed(folder, "replay", std::string(matches[m].name) + "-url.txt", encoded.ToUrlEncodedJson());
    replay.m_QueueInputs.reset();
    replay.m_QueueSeeds.reset();
    WriteSeed(folder, "replay", std::string(matches[m].name) + "-stored.json", Raid::Json::Serialize(replay));

    for (int before = 0; before < 2; ++before) {
      Raid::Testing::MatchDriver driver(fuzz::MatchDatabase(), matches[m].match, matches[m].player1Board, 11);
      driver.PlayBothSides(before);
      if (!driver.AdvanceToWaiting()) continue;
      const Raid::ServerRoundActions round(driver.EncodeSide(true), driver.EncodeSide(false));
      std::string seed(1, static_cast<char>(static_cast<int>(m) << 2 | before));
      seed += Raid::Json::Serialize(round);
      WriteSeed(folder, "round_actions", std::string(matches[m].name) + "-" + std::to_string(before) + ".json", seed);
    }
  }
  return 0;
}
