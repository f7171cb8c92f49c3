// TEST SUPPORT: a simulator over the fixture game database with the board of
// a small match (fixture heroes on both sides, or raid stages of fixture
// enemies), its stage characters listed as the match lists them and the
// match generator seeded. Not game content.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/database/game_database.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"

namespace Raid::Testing {

// Match data of a kind: player 1 fields `heroes`; the other side fields
// `enemyHeroes` in the kinds with two line-ups, or the raid stages
// (enemy ids per stage) otherwise.
struct FixtureMatch {
  SimulationType m_Type = SimulationType::PVP;
  std::optional<std::string> m_RaidDefId = std::string("raid_0001");
  std::vector<const char*> m_Heroes;
  std::vector<const char*> m_EnemyHeroes;
  std::vector<std::vector<std::string>> m_Stages;
  // The ITEM perks a raid shop may offer.
  std::vector<std::string> m_ShopPerks;
  // The perks player 1 holds at the start of a raid.
  std::optional<std::vector<std::string>> m_RaidPerks;
  int32_t m_InitialStage = 0;
  PlayerInfo m_Player1;
  std::optional<PlayerInfo> m_Player2;

  std::shared_ptr<MatchData> Build() const;
};

// Owns the database and the simulator. Tests change the database record
// before Start (through `record`) and the match through `match`.
class SimulatorFixture {
 public:
  SimulatorFixture();
  SimulatorFixture(const SimulatorFixture&) = delete;
  SimulatorFixture& operator=(const SimulatorFixture&) = delete;

  // Loads the record, builds player 1's board and the stage characters and
  // seeds the match generator with `seed` (the draw generators with the
  // next two numbers).
  Simulator& Start(int32_t seed = 1);
  // Replaces the match generator (which keeps being owned by the simulator).
  template <class Random>
  Random& UseRandom(std::unique_ptr<Random> random) {
    Random& kept = *random;
    simulator().m_TolkRandom = std::move(random);
    return kept;
  }

  Simulator& simulator() { return *simulator_; }
  SimBoard& board();

  StructGameDatabase record;
  FixtureMatch match;
  GameDatabase database;

 private:
  std::unique_ptr<Simulator> simulator_;
};

}  // namespace Raid::Testing
