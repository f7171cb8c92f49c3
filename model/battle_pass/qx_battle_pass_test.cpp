/*
 * Checks the slot arithmetic of the template through QXBattlePassData, then the cyclic rewards on
 * top of it. Two helpers build a pass from a list of slot values and a state with experience on
 * one rail. The cyclic tests share a fixture whose numbers make each threshold easy to work out by
 * hand. Calls written with Base:: go past the cyclic override to test the template's own answer.
 */
#include "model/battle_pass/qx_battle_pass.h"

#include <gtest/gtest.h>

#include <vector>

namespace Model {
namespace {

// Every rail gets the same values. They are steps to be added up when stackable is true, and
// running totals otherwise.
QXBattlePassData PassWithRail(std::vector<int32_t> values, bool stackable, int32_t rails = 1) {
  QXBattlePassData pass;
  pass.m_Stackable = stackable;
  pass.m_Rails.emplace();
  for (int32_t r = 0; r < rails; ++r) {
    QXBattlePassData::Rail rail;
    for (const int32_t value : values) {
      rail.m_RailItems.push_back({QXBattlePassReward(Raid::ItemType::SOFT_CURRENCY, "soft", 10), value});
    }
    pass.m_Rails->push_back(rail);
  }
  return pass;
}

// Only rail 0 gets an entry, in both the experience and the progressions.
QXBattlePassState WithExperience(int32_t experience) {
  QXBattlePassState state;
  state.m_Experience = {experience};
  state.m_Progressions.resize(1);
  return state;
}

// The steps add up to 100, 200 and 400. At 400 the last slot is reached but not passed; 401 is the
// first value past it.
TEST(BattlePassTest, StackableSlotsAccumulateAndPassingTheLastIsStrict) {
  const QXBattlePassData pass = PassWithRail({100, 100, 200}, true);
  EXPECT_EQ(pass.GetSlotExperience(0, 0), 100);
  EXPECT_EQ(pass.GetSlotExperience(1, 0), 200);
  EXPECT_EQ(pass.GetSlotExperience(2, 0), 400);
  struct Case {
    int32_t experience;
    int32_t slot;
    bool past;
  };
  for (const Case& c : {Case{399, 1, false}, Case{400, 2, false}, Case{401, 2, true}}) {
    EXPECT_EQ(pass.Base::GetCurrentSlot(0, WithExperience(c.experience)), c.slot) << c.experience;
    EXPECT_EQ(pass.IsPastLastSlot(0, WithExperience(c.experience)), c.past) << c.experience;
  }
}

TEST(BattlePassTest, NonStackableSlotsHoldTheirTotals) {
  const QXBattlePassData pass = PassWithRail({100, 250, 400}, false);
  // Below the first slot's 100 there is no current slot, which reads as -1.
  EXPECT_EQ(pass.GetCurrentSlot(0, WithExperience(0)), -1);
  EXPECT_EQ(pass.GetCurrentSlot(0, WithExperience(250)), 1);
  EXPECT_EQ(pass.Base::GetCurrentSlot(0, WithExperience(1000)), 2);
  // Index 3 is one beyond the three slots, so the lookup gives -1 instead of a total.
  EXPECT_EQ(pass.GetSlotExperience(3, 0), -1);
}

// Three rails allow tiers 0 to 2, so a request for 1 would lower the tier and a request for 3 has
// no rail; both leave it at 2.
TEST(BattlePassTest, TheTierIsNeverLoweredAndAMissingRailReadsAsNothing) {
  const QXBattlePassData pass = PassWithRail({100}, true, 3);
  QXBattlePassState state;
  state.m_Tier = 2;
  pass.UpgradeTier(1, state);
  EXPECT_EQ(state.m_Tier, 2);
  pass.UpgradeTier(3, state);
  EXPECT_EQ(state.m_Tier, 2) << "no rail for tier 3";
  EXPECT_EQ(pass.GetCurrentSlot(1, state), -1) << "a state without entries has no experience";
  EXPECT_FALSE(pass.CanClaimSlot(0, 2, state));
  // The state has no entries yet, so adding experience must first make room for rail 2. The 150
  // then covers the slot's 100.
  pass.AddExperience(2, 150, state);
  EXPECT_TRUE(pass.CanClaimSlot(0, 2, state));
  EXPECT_TRUE(pass.ClaimSlot(0, 2, state));
  EXPECT_TRUE(pass.IsSlotClaimed(0, 2, state));
  EXPECT_FALSE(pass.ClaimSlot(0, 2, state)) << "a claimed slot is claimed once";
}

// Thirty slots of 100 put the end of the free rail at 3000, and each further 500 earns a reward.
// Three rewards are few enough for the claims below to wrap around the list.
class CyclicRewardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pass_ = PassWithRail(std::vector<int32_t>(30, 100), true);
    pass_.m_CyclicRewardsDeltaExperience = 500;
    pass_.m_CyclicRewards = std::vector<QXBattlePassReward>{
        {Raid::ItemType::CHEST, "A", 1}, {Raid::ItemType::CHEST, "B", 1}, {Raid::ItemType::CHEST, "C", 1}};
  }
  QXBattlePassData pass_;
};

TEST_F(CyclicRewardsTest, EveryStepPastTheFreeRailEarnsOne) {
  struct Case {
    int32_t experience;
    int32_t earned;
  };
  // The cases sit on both sides of the first threshold: 3499 is one short of 3000 + 500, and 4999
  // is one short of a fourth reward.
  for (const Case& c : {Case{3000, 0}, Case{3499, 0}, Case{3500, 1}, Case{4999, 3}}) {
    EXPECT_EQ(pass_.GetCyclicRewardsEarned(c.experience), c.earned) << c.experience;
  }
  // Three earned rewards after 30 slots give 30 + 3 - 1 = 32, while exactly 3000 is not past the
  // rail and stays on slot 29.
  EXPECT_EQ(pass_.GetCurrentSlot(0, WithExperience(4999)), 32);
  EXPECT_EQ(pass_.GetCurrentSlot(0, WithExperience(3000)), 29);
  pass_.m_CyclicRewardsDeltaExperience = 0;
  EXPECT_EQ(pass_.GetCyclicRewardsEarned(100000), 0);
}

TEST_F(CyclicRewardsTest, OnlyTheNextCyclicSlotIsClaimableAndRewardsRepeat) {
  QXBattlePassState state = WithExperience(4999);
  state.m_CyclicRewardsClaimed = 1;
  EXPECT_EQ(pass_.GetUnclaimedCyclicRewards(state), 2);
  EXPECT_EQ(pass_.GetNextCyclicSlot(0, state), 31);
  // No ordinary slot has been claimed here, so this relies on m_NeedsPrevious being off by
  // default.
  EXPECT_TRUE(pass_.CanClaimSlot(31, 0, state));
  EXPECT_FALSE(pass_.CanClaimSlot(32, 0, state));
  // Now 3 are claimed but 3500 earns only 1, and the difference of -2 must read as 0.
  state.m_CyclicRewardsClaimed = 3;
  state.m_Experience = {3500};
  EXPECT_EQ(pass_.GetUnclaimedCyclicRewards(state), 0);

  // 6000 earns 6 rewards, so with 4 claimed the next is index 4 % 3 = 1, which is "B".
  QXBattlePassState far = WithExperience(6000);
  far.m_CyclicRewardsClaimed = 4;
  const auto next = pass_.ClaimNextCyclicReward(far);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->m_Id, "B");
  EXPECT_EQ(far.m_CyclicRewardsClaimed, 5);
}

}  // namespace
}  // namespace Model
