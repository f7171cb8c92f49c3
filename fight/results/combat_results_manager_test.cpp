#include "fight/results/combat_results_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "ui/testing/screen_driver.h"

namespace {

using C = CombatResultsControls;

// The panel's lines as printed, without their frame numbers.
std::vector<std::string> Printed(const std::vector<std::string>& lines) {
  std::vector<std::string> printed;
  for (const std::string& line : lines) printed.push_back(line.substr(line.find("] ") + 2));
  return printed;
}

struct CombatResultsTest : fight_testing::ScreenFixture, ::testing::Test {
  CombatResultsTest() { LoadShippedContent(); }

  CombatResultsManager& Build(Raid::SimulationType type) {
    Raid::SimConfig config;
    config.m_SimulationType = type;
    config.m_RaidDefId = "raid_0001";
    built = fight_testing::BuildRaidScreen(e, config);
    h.Step();
    return engine::testing::The(engine::testing::The(built.screen).m_CombatResults.Get(), "the combat results");
  }

  fight_testing::RaidScreen built;
  ui_testing::ScreenDriver driver_{h};
};

TEST_F(CombatResultsTest, ShowsTheResultUntilContinueIsPressed) {
  const struct {
    const char* name;
    bool pve;
    Raid::MatchResult result;
    const char* shown;
    bool raidShown;
    const char* line;
  } cases[] = {
      {"a won match between players", false, Raid::MatchResult::VICTORY, "Victory", false, "results result=VICTORY"},
      {"a lost raid", true, Raid::MatchResult::DEFEAT, "Defeat", true, "results raid=raid_0001 result=DEFEAT"},
      {"out of rounds", false, Raid::MatchResult::OUT_OF_ROUNDS, "Out of rounds", false,
       "results result=OUT_OF_ROUNDS"},
      {"a result no match has", false, static_cast<Raid::MatchResult>(9), "Defeat", false, "results result=DEFEAT"},
  };
  for (const auto& c : cases) {
    CombatResultsManager& results = Build(c.pve ? Raid::SimulationType::RAID_PVE : Raid::SimulationType::PVP);
    EXPECT_FALSE(driver_.Shown(C::kPanel)) << c.name << ": hidden until the match ends";
    driver_.Mark();
    results.Show(true);
    if (c.pve) {
      results.SetupPVE(c.result, &GameUtils::GameData().GetRaidById("raid_0001"));
    } else {
      results.Setup(c.result);
    }
    h.Step();
    EXPECT_TRUE(results.m_IsOpen) << c.name;
    EXPECT_TRUE(driver_.Shown(C::kPanel)) << c.name;
    EXPECT_EQ(driver_.Text(C::kResult), c.shown) << c.name;
    EXPECT_EQ(!driver_.Text(C::kRaid).empty(), c.raidShown) << c.name;
    ASSERT_TRUE(driver_.Tap(C::kContinue)) << c.name;
    EXPECT_FALSE(results.m_IsOpen) << c.name;
    EXPECT_FALSE(driver_.Shown(C::kPanel)) << c.name;
    EXPECT_EQ(Printed(driver_.Lines(CombatResultsManager::kChannel)),
              (std::vector<std::string>{std::string("fight.results: ") + c.line,
                                        "fight.results: results click=1 closed=true"}))
        << c.name;
    h->GetScenes().Unload(*built.screen->GetObject().GetScene());
    h.Step();
  }
}

TEST_F(CombatResultsTest, Picture) {
  CombatResultsManager& results = Build(Raid::SimulationType::RAID_PVE);
  results.Show(true);
  results.SetupPVE(Raid::MatchResult::VICTORY, &GameUtils::GameData().GetRaidById("raid_0001"));
  Snapshot();
  EXPECT_NE(Dump().find(C::kContinue), std::string::npos);
}

}  // namespace
