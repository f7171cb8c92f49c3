/*
 * Pins three reward rules with fixed inputs and expected results: turning a chest response into an
 * owned chest, listing the chest ids that the season's top chest stands for, and building the
 * request of a tutorial step. Where a rule reports bad input, the case also reads the error lines
 * through its harness, so the result and the report are both held.
 */
#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "model/player/chest_conversion.h"
#include "model/profile/tutorial_flag.h"
#include "model/season/quillmar_chest.h"
#include "model/testing/error_lines.h"

namespace Model {
namespace {

TEST(RewardRulesTest, AGrantedChestBecomesAnOwnedChestReadByElo) {
  engine::Harness harness;
  ChestResponse chest;
  chest.id = "chest_0001";
  chest.elo = 640;
  // The unknown type is dropped with one error line while the valid entry is kept, hence the
  // single item below.
  chest.items = std::vector<ItemResponse>{{"SKILL_COPY", "skill_0001", 2}, {"NOT_A_TYPE", "x", 1}};
  const PlayerChest owned = ToPlayerChest(chest, Raid::League::SILVER, Raid::Division::II);
  EXPECT_TRUE(owned.m_UseELO);
  EXPECT_EQ(owned.m_ELO, 640);
  EXPECT_EQ(owned.m_League, Raid::League::SILVER);
  ASSERT_TRUE(owned.m_Items);
  ASSERT_EQ(owned.m_Items->size(), 1u);
  EXPECT_EQ((*owned.m_Items)[0], PlayerChest::Item("skill_0001", 2, Raid::ItemType::SKILL_COPY));
  EXPECT_EQ(model_testing::ErrorLines(harness), (std::vector<std::string>{"Item type \"NOT_A_TYPE\" not found."}));
}

TEST(RewardRulesTest, TheQuillmarChestAddsOneUpgradePerIntervalInTurn) {
  engine::Harness harness;
  QuillmarChestResponse chest;
  chest.id = "chest_q";
  chest.startELO = 2000;
  chest.intervalELO = 100;
  chest.chestUpgrades = std::vector<std::string>{"up_a", "up_b"};
  // (2350 - 2000) / 100 gives 3 whole intervals, so the two listed upgrades wrap round to the
  // first.
  EXPECT_EQ(GetQuillmarChestIds(chest, 2350), (std::vector<std::string>{"chest_q", "up_a", "up_b", "up_a"}));
  // Below the start the count is negative, which leaves the chest alone.
  EXPECT_EQ(GetQuillmarChestIds(chest, 1900), std::vector<std::string>{"chest_q"});
  chest.chestUpgrades.reset();
  EXPECT_EQ(GetQuillmarChestIds(chest, 2350), std::vector<std::string>{"chest_q"});
  EXPECT_EQ(model_testing::ErrorLines(harness).size(), 1u);
  // A zero interval has to return before the division.
  chest.intervalELO = 0;
  EXPECT_EQ(GetQuillmarChestIds(chest, 9000), std::vector<std::string>{"chest_q"});
}

TEST(RewardRulesTest, TheThirdTutorialStepSendsTheFourthsFlag) {
  struct Case {
    TutorialStep step;
    int32_t flag;
    int32_t elo;
    bool completed;
  };
  // TUTO_03 and TUTO_04 share 1024, and the elo falls from 40 to 30 at TUTO_04.
  const Case cases[] = {
      {TutorialStep::TUTO_01, 128, 40, false},  {TutorialStep::TUTO_02, 256, 40, false},
      {TutorialStep::TUTO_03, 1024, 40, false}, {TutorialStep::TUTO_04, 1024, 30, false},
      {TutorialStep::TUTO_05, 2048, 30, true},  {TutorialStep::COUNT, 0, 0, false},
  };
  for (const Case& c : cases) {
    const auto request = TutorialFlagRequestFor(c.step, 2, 0.5f);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->flag, c.flag);
    EXPECT_EQ(request->elo, c.elo);
    EXPECT_EQ(request->tutorialCompleted, c.completed);
    EXPECT_EQ(request->skulls, 2);
  }
  // COMPLETED yields no request, whereas COUNT yields one with zero flag and elo.
  EXPECT_FALSE(TutorialFlagRequestFor(TutorialStep::COMPLETED, 2, 0.5f));
}

}  // namespace
}  // namespace Model
