// The achievements manager's own checks, read from what it journals: the
// account level thresholds, the skills per hero (distinct definitions), the
// kills per hero and the reports dropped before set-up.
#include "shell/achievements/achievements_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace shell {
namespace {

// Each test starts with a manager that has finished Setup and an empty journal.
class Achievements : public ::testing::Test {
 protected:
  Achievements() { manager_ = &harness_->CreateObject("achievements").Add<AchievementsManager>(); }

  void SetUp() override {
    // Setup waits for frames, so the harness has to be stepped until the task is done; a set-up
    // that does not finish fails the test here.
    engine::TaskHandle setup = engine::StartTask(*manager_, manager_->Setup());
    ASSERT_TRUE(harness_.StepUntil([&] { return setup.IsDone(); }, 5));
    harness_.GetJournal().Clear();
  }

  // "EarnAchievement LEVEL_4", "ProgressStat EPIC_SKILLS 3 true" ...
  std::vector<std::string> Reports() const {
    // Lines keep the order in which the journal returns them, which lets tests compare whole
    // sequences.
    std::vector<std::string> lines;
    for (const auto& entry : harness_.GetJournal().Find("achievements")) {
      std::string line = entry.text;
      for (const auto& field : entry.fields) line += " " + field.value;
      lines.push_back(line);
    }
    return lines;
  }
  std::vector<std::string> Earned() const {
    std::vector<std::string> earned;
    for (const std::string& line : Reports()) {
      // "EarnAchievement " is 16 characters long, so substr(16) leaves the bare id. The statistic
      // lines that the skill check sends on every run are filtered out.
      if (line.rfind("EarnAchievement ", 0) == 0) earned.push_back(line.substr(16));
    }
    return earned;
  }

  // Copies share one definition id: 14 distinct skills with 3 copies each make 42 entries but only
  // 14 ids.
  static AchievementsPlayer WithHeroSkills(const std::string& hero, int distinct, int copiesEach) {
    AchievementsPlayer player;
    for (int i = 0; i < distinct; ++i) {
      for (int copy = 0; copy < copiesEach; ++copy) {
        player.skills.push_back({hero + "_skill_" + std::to_string(i), hero, Raid::RarityType::COMMON, 1});
      }
    }
    return player;
  }

  // Mutable, so that the const Reports can read the journal through it.
  mutable engine::Harness harness_;
  AchievementsManager* manager_ = nullptr;
};

TEST_F(Achievements, TheAccountLevelUnlocksItsThresholds) {
  struct Case {
    int level;
    std::vector<std::string> earned;
  };
  // Level 3 lies just under the first threshold, 4 and 7 sit exactly on one, and 12 shows that
  // passing the last threshold still earns the lower ones.
  const std::vector<Case> cases = {
      {3, {}}, {4, {"LEVEL_4"}}, {7, {"LEVEL_4", "LEVEL_7"}}, {12, {"LEVEL_4", "LEVEL_7", "LEVEL_10"}}};
  for (const Case& c : cases) {
    // Without this, the lines of the earlier cases would be counted again in the later ones.
    harness_.GetJournal().Clear();
    AchievementsPlayer player;
    player.level = c.level;
    manager_->CheckPlayerLevelAchievements(player);
    EXPECT_EQ(Earned(), c.earned) << c.level;
  }
}

TEST_F(Achievements, FifteenDistinctSkillsOfAHeroUnlockItsAchievement) {
  struct Case {
    int distinct;
    int copies;
    std::vector<std::string> earned;
  };
  // The second case is the telling one: 42 entries exceed 15, yet 14 distinct ids earn nothing.
  // The last shows that extra copies do not earn the achievement twice.
  const std::vector<Case> cases = {{14, 1, {}}, {14, 3, {}}, {15, 1, {"GIO_SKILLS_15"}}, {15, 2, {"GIO_SKILLS_15"}}};
  for (const Case& c : cases) {
    harness_.GetJournal().Clear();
    manager_->CheckSkillCollectionAchievements(WithHeroSkills("hero_0003", c.distinct, c.copies));
    EXPECT_EQ(Earned(), c.earned) << c.distinct << " x" << c.copies;
  }
}

TEST_F(Achievements, RarityTotalsCountDistinctDefinitions) {
  AchievementsPlayer player;
  // "a" is held twice at different levels and counts once, so with "b" the epic total is 2. "c" is
  // the one legendary, exactly at the level 10 threshold.
  player.skills = {{"a", "hero_0001", Raid::RarityType::EPIC, 1},
                   {"a", "hero_0001", Raid::RarityType::EPIC, 2},
                   {"b", "hero_0002", Raid::RarityType::EPIC, 1},
                   {"c", "hero_0002", Raid::RarityType::LEGENDARY, 10}};
  manager_->CheckSkillCollectionAchievements(player);
  // Compares every report, so it also fixes their order and shows that no hero achievement is
  // earned.
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{"ProgressStat EPIC_SKILLS 2 true", "ProgressStat LEGENDARY_SKILLS 1 true",
                                      "EarnAchievement LEVEL_LEGENDARY_SKILL_10"}));
}

TEST_F(Achievements, TheLogInCheckRunsEveryCheck) {
  AchievementsPlayer player = WithHeroSkills("hero_0009", 15, 1);
  player.level = 4;
  player.tutorialCompleted = true;
  player.ownsSkin = true;
  manager_->CheckOnLoginAchievements(player);
  // The expected order is that of the checks: tutorial, skin, level, then skills. Level 4 reaches
  // just the first level threshold.
  EXPECT_EQ(Earned(), (std::vector<std::string>{"TUTORIAL_COMPLETED", "OBTAIN_SKIN", "LEVEL_4", "TAKEDA_SKILLS_15"}));
}

TEST_F(Achievements, KillsGoToTheHerosStatisticAndAnUnknownHeroReportsNone) {
  manager_->IncreaseKillCountOfHero("hero_0005", 3);
  // Neither this id nor the empty one below matches a row of the hero table, so the first call's
  // line must stand alone.
  manager_->IncreaseKillCountOfHero("hero_0042", 3);
  manager_->IncreaseKillCountOfHero("", 1);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ProgressStat RAN_KILLS 3 false"}));
}

// Uses a harness of its own rather than the fixture, whose SetUp would run Setup and create the
// provider.
TEST(AchievementsBeforeSetup, EveryReportIsDropped) {
  engine::Harness harness;
  auto& manager = harness->CreateObject("achievements").Add<AchievementsManager>();
  // Level 12 with tutorial and skin would earn five achievements after set-up, so an empty journal
  // here proves the drop.
  AchievementsPlayer player = {12, true, true, {}};
  manager.CheckOnLoginAchievements(player);
  manager.EarnAchievement(AchievementId::BUY_SHOP_OFFER);
  manager.ProgressStat(AchievementStat::CRITS, 2, false);
  manager.SetStatIfValueIsHigher(AchievementStat::HIGHEST_HEAL, 40);
  manager.IncreaseKillCountOfHero("hero_0001", 1);
  EXPECT_EQ(harness.GetJournal().Count("achievements"), 0u);
  EXPECT_EQ(harness.GetJournal().Count("game"), 0u);
}

}  // namespace
}  // namespace shell
