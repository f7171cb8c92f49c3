// The reward slots over HTTP: what a tap claims or explains, what a claimed
// reward does on the client, a failed claim, and buying a level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "menus/battle_pass/battlepass_layout.h"
#include "menus/battle_pass/battlepass_reward_slot.h"
#include "menus/battle_pass/reward_claim_status.h"
#include "menus/testing/battlepass_fixture.h"
#include "model/player/player_data.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {
namespace {

using C = BattlepassControls;
using local_backend::ScriptedReply;
using nlohmann::json;

// Routes are given without the "/api/" prefix that the journal's http lines show.
constexpr const char* kClaimRoute = "battlepass/current/reward";
constexpr const char* kExperienceRoute = "battlepass/current/purchase/experience";

// Adds to the shared fixture a small pass with known rewards and short ways to the things a claim
// touches: the tap target, the request body, the live slot and the treasure room.
class BattlepassSlots : public menus_testing::BattlepassFixture {
 protected:
  // Two rails: free soft 100, three chests, a skill copy, soft 200; premium
  // hard 50, then soft 300.
  static json TwoRailPass() {
    // Only the rails of the sample pass are replaced, so its other values still apply. With the
    // 300 experience used below, slot 2 counts as reached and slot 3 does not.
    json pass = local_backend::SampleBattlePass();
    const auto slot = [](json reward, int value) { return json{{"m_Reward", std::move(reward)}, {"m_Value", value}}; };
    pass["m_Rails"] = {{{"m_RailItems",
                         {slot(Reward(3, nullptr, 100), 100), slot(Reward(5, "chest_0029", 3), 200),
                          slot(Reward(7, "skill_0159", 1), 300), slot(Reward(3, nullptr, 200), 400)}}},
                       {{"m_RailItems",
                         {slot(Reward(2, nullptr, 50), 100), slot(Reward(3, nullptr, 300), 200),
                          slot(Reward(3, nullptr, 300), 300), slot(Reward(3, nullptr, 300), 400)}}}};
    return pass;
  }
  static std::string Tap(bool paying, int index) { return BattlepassSlotName(paying, index) + "/" + C::kTap; }
  // An index with no request behind it gives a null JSON value, so the comparison in the test
  // fails with a readable difference instead of reading past the end.
  json ClaimBody(std::size_t index = 0) {
    const auto requests = backend_.RequestsTo(kClaimRoute);
    return index < requests.size() ? json::parse(requests[index].body) : json();
  }
  // Looks the slot up on the screen each time, so the answer reflects the current tracks; `at`
  // rejects an index beyond them.
  BattlepassRewardSlot& Slot(bool paying, int index) {
    const auto slots = Screen().TrackSlots(paying ? Screen().m_PayingTrack : Screen().m_FreeTrack);
    return engine::testing::The(slots.at(static_cast<std::size_t>(index)), "the slot");
  }
  const shell::TreasureRoomHelperManager& Room() {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return engine::testing::The(root != nullptr ? root->m_TreasureRoomHelperManager.Get() : nullptr, "the room");
  }
};

// One case for each refusal in OnPointerClick. The premium slot 1 lies within the reached levels,
// so its banner shows that the tier test comes before the level test.
TEST_F(BattlepassSlots, ATapThatCannotClaimSaysWhyAndSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 300, {{0}, {}}), TwoRailPass()));
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Case {
    const char* name;
    std::string target;
    const char* banner;
  };
  const Case cases[] = {
      {"a premium reward for a free player", Tap(true, 1), "Upgrade to Premium to claim this reward."},
      {"a reached reward already claimed", Tap(false, 0), "Reward already claimed"},
      {"a level not reached", Tap(false, 3), "Reach level 3 to claim its reward."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Marked again for each case, so that the banners compared below are those of this tap alone.
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(c.target));
    harness_.Step();
    EXPECT_EQ(Banners(), std::vector<std::string>{c.banner});
  }
  // Checked once after the loop, which covers all three taps.
  EXPECT_TRUE(backend_.RequestsTo(kClaimRoute).empty());
}

// The free rail's slots 0 and 1 start out claimed, which leaves slot 2 as the reached reward still
// open. A skill copy takes the branch that shows only a banner.
TEST_F(BattlepassSlots, AClaimedSkillCopyIsNamedOnTheBannerAndFreeRewardsPlayTheirSound) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 300, {{0, 1}, {}}), TwoRailPass()));
  ASSERT_NO_FATAL_FAILURE(Open());
  RecordSounds();
  const json claimed = State(0, 300, {{0, 1, 2}, {}});
  backend_.Once("POST", kClaimRoute, ScriptedReply::Success(Update(claimed, Reward(7, "skill_0159", 1))));
  // Counted before the tap, to show that the claim itself leaves the local skills unchanged.
  const std::size_t skillsBefore = engine::testing::The(GameUtils::GetPlayerData()).m_SkillData.Count();
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Tap(false, 2)));
  ASSERT_TRUE(Answered(kClaimRoute));
  harness_.Step();
  // Tier 0 is the free rail; the double slot's test below sends 1 for premium and 2 for VIP.
  EXPECT_EQ(ClaimBody(), (json{{"tier", 0}, {"slot", 2}}));
  EXPECT_EQ(Banners(), std::vector<std::string>{"Item claimed"});
  EXPECT_EQ(engine::testing::The(GameUtils::GetPlayerData()).m_SkillData.Count(), skillsBefore)
      << "the copy reaches the account with its next fetch";
  EXPECT_TRUE(Journalled("audio", "PlaySound CLAIM_ITEM"));
  EXPECT_TRUE(PlayerState().IsClaimed(0, 2));
  // The slot's status changes only if OnClaimed stored the new state before it refreshed the
  // screen.
  EXPECT_EQ(Slot(false, 2).MainStatus(), static_cast<int32_t>(ClaimStatus::CLAIMED));
  EXPECT_TRUE(Journalled("http", "POST /api/battlepass/current/reward status=200 code=0"));
}

TEST_F(BattlepassSlots, PremiumAndVipRewardsPlayThePremiumSound) {
  // Tier 2 entitles the player to both rewards of the double slot, and no claims are passed in at
  // the start.
  ASSERT_NO_FATAL_FAILURE(StartWith(State(2, 150)));
  ASSERT_NO_FATAL_FAILURE(Open());
  RecordSounds();
  // The double slot's premium reward, then (the premium one claimed) its VIP one.
  backend_.Once("POST", kClaimRoute,
                ScriptedReply::Success(Update(State(2, 150, {{}, {0}, {}}), Reward(3, nullptr, 400))));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Tap(true, 0)));
  ASSERT_TRUE(Answered(kClaimRoute));
  EXPECT_EQ(ClaimBody(0), (json{{"tier", 1}, {"slot", 0}}));
  EXPECT_TRUE(Journalled("audio", "PlaySound CLAIM_PREMIUM_ITEM"));
  // The second reply lists slot 0 as claimed on the premium and the VIP rail, as the state
  // replaces the player's old one.
  backend_.Once("POST", kClaimRoute,
                ScriptedReply::Success(Update(State(2, 150, {{}, {0}, {0}}), Reward(3, nullptr, 600))));
  driver_.Mark();
  // The same target is tapped as before; only the place that SetCurrentSlot made current differs,
  // and with it the tier sent.
  ASSERT_TRUE(driver_.Tap(Tap(true, 0)));
  // Waits for the second answer, since the first claim's answer is already there.
  ASSERT_TRUE(Answered(kClaimRoute, 2));
  EXPECT_EQ(ClaimBody(1), (json{{"tier", 2}, {"slot", 0}})) << "the VIP reward came to the front";
  EXPECT_TRUE(Journalled("audio", "PlaySound CLAIM_PREMIUM_ITEM"));
}

// Guards the rule in QueueChests that the chests taken from the front of the list are the ones
// just granted. The claimed reward is three chests of an id the player already owns.
TEST_F(BattlepassSlots, AChestRewardQueuesTheChestsItAddedForTheTreasureRoom) {
  json player = State(0, 300, {{0}, {}});
  ASSERT_NO_FATAL_FAILURE(StartWith(player, TwoRailPass()));
  // An older chest of the same kind, won at another trophy count.
  Model::PlayerData& data = engine::testing::The(GameUtils::GetPlayerData());
  // The trophy count of 10 is what tells this chest from the new ones, which carry the player's
  // highest count.
  data.AddChest("chest_0029", 10, Raid::League::BRONZE, Raid::Division::IV, true, 1, false);
  // Taken after the older chest went in, so the expected rise of 3 is due to the claim alone.
  const int32_t before = data.GetChestCount();
  ASSERT_NO_FATAL_FAILURE(Open());
  backend_.Once("POST", kClaimRoute,
                ScriptedReply::Success(Update(State(0, 300, {{0, 1}, {}}), Reward(5, "chest_0029", 3))));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Tap(false, 1)));
  // The handover is the last step of QueueChests, so once three chests have arrived, the grant and
  // the release of the pictures have been done.
  ASSERT_TRUE(Until([&] { return Room().m_PlayerChests.size() == 3; }));
  EXPECT_EQ(data.GetChestCount(), before + 3);
  for (const Model::PlayerChest& chest : Room().m_PlayerChests) {
    EXPECT_EQ(chest.m_ChestId, "chest_0029");
    EXPECT_EQ(chest.m_ELO, data.m_MaxELO) << "a new chest, not the older one";
  }
  EXPECT_EQ(Room().m_Status, shell::TreasureRoomMode::BATTLEPASS);
  EXPECT_TRUE(Journalled("memory", "OnBattlepassUnload"));
}

// Both kinds of failure must end in the same warning: an HTTP error, and a reply that arrives well
// but carries an error code. The second case taps the same slot again, which works only because
// the first failure left it claimable.
TEST_F(BattlepassSlots, AFailedClaimLeavesTheStateAndTheSlotAsTheyWere) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 300, {{0}, {}}), TwoRailPass()));
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Case {
    const char* name;
    ScriptedReply reply;
  };
  Case cases[] = {{"an error status", ScriptedReply::HttpStatus(500)},
                  {"a success with a code", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR)}};
  std::size_t sent = 0;
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.Once("POST", kClaimRoute, std::move(c.reply));
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(Tap(false, 1)));
    // The expected number of answers grows with each case, 1 and then 2, because requests pile up
    // over the loop.
    ASSERT_TRUE(Answered(kClaimRoute, ++sent));
    harness_.Step();
    EXPECT_FALSE(PlayerState().IsClaimed(0, 1));
    EXPECT_EQ(Slot(false, 1).MainStatus(), static_cast<int32_t>(ClaimStatus::MAIN_CLAIMABLE));
    EXPECT_FALSE(InputBlocked());
    const std::vector<std::string> shown = driver_.PopupsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("title=WARNING"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("Something unexpected happened."), std::string::npos) << shown[0];
    // The warning is closed here so that the next case starts from the bare battle pass screen.
    Popups().ClosePopup(ui::PopupKind::CONFIRMATION);
    harness_.Step();
  }
}

// The cases sit around the price of 50: 49 is refused on the client, 60 survives a failed request
// untouched, and exactly 50 goes down to 0.
TEST_F(BattlepassSlots, BuyingALevelCostsItsPriceOnlyWhenTheBackendAgrees) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 300)));
  ASSERT_NO_FATAL_FAILURE(Open());
  struct Case {
    const char* name;
    int hardCurrency;
    // Empty when the tap must not lead to a request at all.
    std::optional<ScriptedReply> reply;
    bool greyed;
    int hardAfter;
    const char* popupTitle;
  };
  // The sample's price is 50.
  Case cases[] = {
      {"one crystal short", 49, std::nullopt, true, 49, "NOT ENOUGH ELEMENTAL CRYSTALS."},
      {"a failed purchase", 60, ScriptedReply::HttpStatus(500), false, 60, "BUY LEVEL"},
      {"exactly the price", 50, ScriptedReply::Success(Update(State(0, 300))), false, 0, "BUY LEVEL"},
  };
  // The slot after the reached level 2 offers the next level.
  const std::string button = BattlepassSlotName(false, 3) + "/" + C::kPayToAdvance;
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::The(GameUtils::GetPlayerData()).m_HardCurrency = c.hardCurrency;
    // The balance was set directly on the player data, so the grey look has to be worked out again
    // by hand.
    Screen().UpdateSlotsStatus();
    ASSERT_TRUE(driver_.Shown(button));
    engine::Button& pay = engine::testing::The(Slot(false, 3).m_PayToAdvanceButton.Get(), "the button");
    const auto* visuals = pay.GetObject().Get<ui::ButtonVisuals>();
    ASSERT_NE(visuals, nullptr);
    EXPECT_EQ(visuals->m_ForceNonInteractable, c.greyed);
    // Counted anew for each case, as earlier cases may have sent purchases of their own.
    const std::size_t sent = backend_.RequestsTo(kExperienceRoute).size();
    if (c.reply) backend_.Once("POST", kExperienceRoute, std::move(*c.reply));
    driver_.Mark();
    // The greyed button is tapped too: its popup about missing crystals proves that only the look
    // is disabled.
    ASSERT_TRUE(driver_.Tap(button));
    harness_.Step();
    std::vector<std::string> shown = driver_.PopupsShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown[0].find(std::string("title=") + c.popupTitle), std::string::npos) << shown[0];
    // Only a case with a reply confirms its popup. Confirming the other one would open the shop
    // instead of buying.
    if (c.reply) {
      ASSERT_TRUE(driver_.Tap("Confirm"));
      ASSERT_TRUE(Answered(kExperienceRoute, sent + 1));
      harness_.Step();
    } else {
      EXPECT_EQ(backend_.RequestsTo(kExperienceRoute).size(), sent);
    }
    EXPECT_EQ(engine::testing::The(GameUtils::GetPlayerData()).m_HardCurrency, c.hardAfter);
    EXPECT_FALSE(InputBlocked());
    // This can close the battle pass along with the confirmation, hence the check below before the
    // next case.
    Popups().CloseAllPopups();
    harness_.Step(2);
    // Only the battle pass itself stays open.
    if (!Popups().IsPopupShown(ui::PopupKind::BATTLEPASS)) {
      ASSERT_NO_FATAL_FAILURE(Open());
    }
  }
}

}  // namespace
}  // namespace menus
