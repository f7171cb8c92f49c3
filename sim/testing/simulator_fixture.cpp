// TEST SUPPORT: see simulator_fixture.h.

#include "sim/testing/simulator_fixture.h"

#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/testing/fixture_database.h"
#include "sim/testing/match_fixture.h"
#include "sim/values/deterministic_random.h"

namespace Raid::Testing {

// Makes new match data on each call, so a change to the FixtureMatch fields takes effect only with
// the next Start.
std::shared_ptr<MatchData> FixtureMatch::Build() const {
  auto data = std::make_shared<MatchData>();
  std::vector<HeroLineUp::HeroConfig> heroes;
  for (const char* id : m_Heroes) heroes.push_back(FixtureHero(id));
  // These three kinds take their opponents from m_Stages and ignore m_EnemyHeroes; for the other
  // kinds it is the reverse.
  const bool stages =
      m_Type == SimulationType::RAID_PVE || m_Type == SimulationType::TRAINING || m_Type == SimulationType::ENDLESS_PVE;
  if (stages) {
    SimConfig::RaidPVEConfig raid;
    for (const std::vector<std::string>& enemies : m_Stages) raid.m_Stages.push_back({enemies});
    raid.m_ShopPerks = m_ShopPerks;
    // An endless match is given the endless config in place of the raid one, so m_ShopPerks
    // reaches only the other two staged kinds.
    if (m_Type == SimulationType::ENDLESS_PVE) {
      SimConfig::EndlessPVEConfig endless;
      endless.m_StagesPerFloor = 2;
      for (const std::vector<std::string>& enemies : m_Stages) endless.m_PossibleStages.push_back({1, enemies});
      // Copied after the loop has filled the list, so any stage of the fixture can also come up as
      // a boss stage. The multipliers of 1 below are the same for both.
      endless.m_PossibleBossStages = endless.m_PossibleStages;
      endless.m_EnemiesStatsMultiplier = 1;
      endless.m_BossStatsMultiplier = 1;
      data->m_SimConfig = SimConfig(m_Type, m_RaidDefId, 20, std::nullopt, endless);
    } else {
      data->m_SimConfig = SimConfig(m_Type, m_RaidDefId, 20, std::nullopt, raid);
    }
    data->m_HeroLineUp = HeroLineUp(heroes, std::nullopt);
  } else {
    std::vector<HeroLineUp::HeroConfig> enemies;
    for (const char* id : m_EnemyHeroes) enemies.push_back(FixtureHero(id));
    data->m_SimConfig = SimConfig(m_Type, m_RaidDefId, 20, std::nullopt);
    data->m_HeroLineUp = HeroLineUp(heroes, enemies);
  }
  data->m_InitialStage = m_InitialStage;
  data->m_StarterPowerIds = m_RaidPerks;
  data->m_Player1Info = m_Player1;
  data->m_Player2Info = m_Player2;
  return data;
}

// Sets defaults for both kinds of match, so a test can switch m_Type without filling in opponents:
// two wolves and then the boss for staged kinds, a mirrored pair of heroes otherwise.
SimulatorFixture::SimulatorFixture() : record(MakeFixtureDatabaseRecord()) {
  match.m_Heroes = {FixtureIds::kKnight, FixtureIds::kSage};
  match.m_EnemyHeroes = {FixtureIds::kSage, FixtureIds::kKnight};
  match.m_Stages = {{FixtureIds::kWolf, FixtureIds::kWolf}, {FixtureIds::kBoss}};
}

// Fills the simulator's members directly and never calls Run, so a test begins with a bare board.
// A second call destroys the previous simulator, and with it whatever earlier Start, board or
// UseRandom references point to.
Simulator& SimulatorFixture::Start(int32_t seed) {
  database.Load(record);
  simulator_ = std::make_unique<Simulator>(database);
  Simulator& sim = *simulator_;
  sim.m_MatchData = match.Build();
  // The board is built from the match data and the loaded database, so both steps above have to
  // come first.
  sim.m_SimBoard = std::make_shared<SimBoard>(database, sim.m_MatchData, true);
  sim.m_StageCharacters = sim.m_SimBoard->m_AllyCharacters;
  // Allies come first and enemies after them; rules that go by stage position depend on this
  // order.
  for (const CharacterPtr& enemy : sim.m_SimBoard->m_EnemyCharacters) sim.m_StageCharacters.push_back(enemy);
  sim.m_TolkRandom = std::make_unique<DeterministicRandom>(seed);
  // Separate seeds give each generator its own sequence: seed 1 leads to 1, 2 and 3.
  sim.m_TolkRandomDrawPlayer1 = std::make_unique<DeterministicRandom>(seed + 1);
  sim.m_TolkRandomDrawPlayer2 = std::make_unique<DeterministicRandom>(seed + 2);
  return sim;
}

// Valid only after Start, as there is neither simulator nor board before it.
SimBoard& SimulatorFixture::board() { return *simulator().m_SimBoard; }

}  // namespace Raid::Testing
