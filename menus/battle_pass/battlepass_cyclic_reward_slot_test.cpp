// The cyclic slot after the last level over HTTP: what it shows for the
// rewards earned past the last level, and its claims.
#include "menus/battle_pass/battlepass_cyclic_reward_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/battle_pass/battlepass_layout.h"
#include "menus/testing/battlepass_fixture.h"
#include "model/player/player_data.h"
#include "sim/json/json.h"

namespace menus {
namespace {

using C = BattlepassControls;
using local_backend::ScriptedReply;
using nlohmann::json;
using Status = BattlepassCyclicRewardSlot::SlotStatus;

constexpr const char* kClaimRoute = "battlepass/current/reward";
const std::vector<int> kAll = {0, 1, 2, 3, 4};

class BattlepassCyclicSlot : public menus_testing::BattlepassFixture {
 protected:
  BattlepassCyclicRewardSlot& Cyclic() {
    return engine::testing::The(Screen().m_BattlepassCyclicRewardSlot.Get(), "the cyclic slot");
  }
  // `Part` reaches the slot's direct children, such as the tap button, and `Mark` what hangs under
  // its "Marks" panel. The paths repeat the tree `BuildCyclicSlot` makes, so a child moved there
  // must move here too.
  std::string Part(const char* part) { return std::string(C::kCyclicSlot) + "/" + part; }
  std::string Mark(const char* part) { return std::string(C::kCyclicSlot) + "/Marks/" + part; }
  // Puts a state straight into the player data, without a request, by passing the JSON through the
  // model's own parser. The slots are updated after the state is stored, since the update has to
  // see the new one.
  void Use(const json& state) {
    engine::testing::The(GameUtils::GetPlayerData())
        .SetCurrentBattlePassState(Raid::Json::Parse<Model::QXBattlePassState>(state.dump()));
    Screen().UpdateSlotsStatus();
  }
};

TEST_F(BattlepassCyclicSlot, ItsStatusFollowsTheRewardsEarnedPastTheLastLevel) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 0)));
  ASSERT_NO_FATAL_FAILURE(Open());
  // The sample's last level is at 500, a cyclic reward every 100 beyond.
  struct Case {
    const char* name;
    json state;
    Status status;
    const char* badge;
  };
  // Earned rewards are the whole hundreds past 500, and the badge is that number less the claims:
  // 800 gives 3, less 1 claimed leaves 2; 650 gives 1, its odd 50 not counting; 800 with 3 claimed
  // leaves none. In the 650 row premium index 4 is still unclaimed, which turns the main glow into
  // the secondary one.
  const Case cases[] = {
      {"at the last level", State(0, 500, {kAll, {}, {}}), Status::BASE, ""},
      {"three earned, one claimed, every rail claimed", State(0, 800, {kAll, {}, {}}, 1), Status::MAIN_CLAIMABLE, "2"},
      {"earned with a premium reward left", State(1, 650, {kAll, {0, 1, 2, 3}, {}}), Status::SECONDARY_CLAIMABLE, "1"},
      {"every earned reward claimed", State(0, 800, {kAll, {}, {}}, 3), Status::BASE, ""},
  };
  for (const Case& c : cases) {
    // The rows share one open screen, so a row also checks that the marks of the row before are
    // cleared, as when the last one goes from the secondary glow back to the info. The trace puts
    // the row's name into a failure.
    SCOPED_TRACE(c.name);
    Use(c.state);
    harness_.Step();
    EXPECT_EQ(Cyclic().m_SlotStatus, c.status);
    EXPECT_EQ(driver_.Shown(Mark(C::kCyclicInfo)), c.status == Status::BASE);
    EXPECT_EQ(driver_.Shown(Mark(C::kMainGlow)), c.status == Status::MAIN_CLAIMABLE);
    EXPECT_EQ(driver_.Shown(Mark(C::kSecondaryGlow)), c.status == Status::SECONDARY_CLAIMABLE);
    // The empty badge strings of the BASE rows are never compared.
    if (c.status != Status::BASE) {
      EXPECT_EQ(driver_.Text(Mark("ToDo/Body/Text")), c.badge);
    }
  }
}

TEST_F(BattlepassCyclicSlot, ATapWithNothingEarnedOpensTheBattleToMasterPanel) {
  // With exactly 500 no step past the last level is filled, so there is nothing to claim; the
  // empty request list below shows that the tap sent no claim.
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 500, {kAll, {}, {}})));
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(driver_.Tap(Part(C::kTap)));
  harness_.Step();
  EXPECT_TRUE(driver_.Shown(C::kMasterPanel));
  EXPECT_TRUE(backend_.RequestsTo(kClaimRoute).empty());
}

TEST_F(BattlepassCyclicSlot, AClaimAsksForTheNextCyclicLevelAndAppliesItsReward) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 800, {kAll, {}, {}}, 1)));
  ASSERT_NO_FATAL_FAILURE(Open());
  RecordSounds();
  // Read before the tap, so that the check is on a difference of 100, whatever balance the fixture
  // starts with.
  const int softBefore = engine::testing::The(GameUtils::GetPlayerData()).m_SoftCurrency;
  backend_.Once("POST", kClaimRoute,
                ScriptedReply::Success(Update(State(0, 800, {kAll, {}, {}}, 2), Reward(3, nullptr, 100))));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Part(C::kTap)));
  ASSERT_TRUE(Answered(kClaimRoute));
  harness_.Step();
  // Five free slots and one cyclic reward claimed: level 6.
  EXPECT_EQ(json::parse(backend_.RequestsTo(kClaimRoute)[0].body), (json{{"tier", 0}, {"slot", 6}}));
  EXPECT_EQ(engine::testing::The(GameUtils::GetPlayerData()).m_SoftCurrency, softBefore + 100);
  EXPECT_EQ(PlayerState().m_CyclicRewardsClaimed, 2);
  EXPECT_TRUE(Journalled("audio", "PlaySound CLAIM_ITEM"));
  // Three earned less the two now claimed.
  EXPECT_EQ(driver_.Text(Mark("ToDo/Body/Text")), "1");

  // A skill copy names itself on the banner; a refused claim changes nothing.
  backend_.Once("POST", kClaimRoute,
                ScriptedReply::Success(Update(State(0, 800, {kAll, {}, {}}, 3), Reward(7, "skill_0159", 1))));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Part(C::kTap)));
  ASSERT_TRUE(Answered(kClaimRoute, 2));
  harness_.Step();
  EXPECT_EQ(Banners(), std::vector<std::string>{"Claimed reward: skill_0159, 1 SKILL_COPY"});
  EXPECT_EQ(PlayerState().m_CyclicRewardsClaimed, 3);
}

TEST_F(BattlepassCyclicSlot, AClaimAnsweredWithACodeLeavesTheStateAndFreesInput) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 800, {kAll, {}, {}}, 1)));
  ASSERT_NO_FATAL_FAILURE(Open());
  backend_.Once("POST", kClaimRoute, ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Part(C::kTap)));
  ASSERT_TRUE(Answered(kClaimRoute));
  harness_.Step();
  // The count stays at 1, so the same reward is still there for another tap.
  EXPECT_EQ(PlayerState().m_CyclicRewardsClaimed, 1);
  EXPECT_FALSE(InputBlocked());
  const std::vector<std::string> shown = driver_.PopupsShown();
  // Has to stop the test on a wrong count, since the next line reads `shown[0]`.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("title=WARNING"), std::string::npos) << shown[0];
}

}  // namespace
}  // namespace menus
