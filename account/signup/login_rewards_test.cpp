/*
 * Runs LoginManager::LoadRewards against a loopback backend over real HTTP and checks what a claim
 * leaves behind. Claim hands the backend a list of rewards for the signed-in guest, starts the
 * claim and steps the engine until the answer is in. The tests then read the player record, the
 * popup queue and the log journal. The fixture starts in the login scene, where popups stay
 * queued; one test moves to the menus to see them open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "account/login/login_manager.h"
#include "backend/auth_routes.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/text/text_table.h"
#include "engine/core/harness.h"
#include "model/player/player_data.h"
#include "model/rewards/reward_models.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/backend_manager.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/recording_net_slots.h"
#include "net/testing/rest_fixture.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/http/curl_http.h"
#include "platform/testing/real_time_wait.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/popups/popup_kind.h"
#include "ui/popups/popups_manager.h"

namespace {

using nlohmann::json;

// Builds the options inside an expression, so that backend_ can be made in its member initializer.
// Only the cloud's address is kept, so the cloud must outlive these options.
local_backend::LoopbackBackendOptions WithCloud(platform::FakeCloud& cloud) {
  local_backend::LoopbackBackendOptions options;
  options.cloud = &cloud;
  return options;
}

// A signed-in guest whose claims reach the local backend over HTTP, with a
// popup manager to queue on and a scene manager that says where the game is.
class PendingRewards : public ::testing::Test {
 protected:
  PendingRewards() {
    engine::Engine& e = harness_.GetEngine();
    net_testing::ConfigureHosts(e.Facility<core::ClientSettings>(), backend_);
    slots_.FillAll(e);
    netSlots_.FillAll(e);
    // The backend manager below gets the same target and local flags; change both together.
    target_.target = BackendTarget::PROD;
    target_.localValidator = true;
    target_.localMatchMaker = true;
    target_.localTolkId = true;
    net_testing::UseHttp(e, http_, target_);

    // TID_PLAIN has a placeholder although its rewards carry no parameters: the {0} left in the
    // popup shows that formatting was skipped.
    engine::Localization& table = e.Facility<core::TextTable>().Table();
    table.LoadJson(R"({"languages":[{"name":"Test","code":"xt"}],"terms":{
        "REWARDS/TID_TITLE":{"xt":"Well done"},
        "REWARDS/TID_GIFT":{"xt":"You got {0} gold and {1}"},
        "REWARDS/TID_PLAIN":{"xt":"A gift {0}"},
        "MISC/TID_BUTTON_CONTINUE":{"xt":"Continue"}}})",
                   "rewards");
    table.SetCurrentLanguage("Test");

    popups_ = &e.CreateObject("Popups").Add<ui::PopupsManager>();
    scenes_ = &e.CreateObject("Scenes").Add<shell::GameSceneManager>();
    // Outside the menus GrantRewards only enqueues, so the tests can count and read the popups.
    scenes_->m_CurrentScene = shell::GameSceneManager::SCENE::LOGIN_SCENE;

    uid_ = routes_.SetGuestPlayer("device-1", local_backend::AuthRoutes::NewPlayer("p"));
    cloud_.accounts.IssueCustomToken(uid_);
    // LoadRewards passes no user id with the claim; the id token in this default header ties the
    // request to uid_.
    net::RestClientHelper::SetDefaultHeader("FBT", cloud_.accounts.IssueIdToken(uid_));

    // The session's manager holds the current player, and serves the
    // backend target the tests point at the local backend.
    backendManager_ = &e.CreateObject("Backend").Add<net::BackendManager>();
    backendManager_->m_BackendPointingTo = BackendTarget::PROD;
    backendManager_->m_LocalHostTestValidator = true;
    backendManager_->m_LocalHostTestMatchMaker = true;
    backendManager_->m_LocalHostTestTolkID = true;
    player_ = std::make_shared<Model::PlayerData>();
    // CreatePlayerChest takes league and division from the current player, not from the record
    // given to LoadRewards. Here both are the same object.
    player_->m_LeaguePVE = Raid::League::GOLD;
    player_->m_DivisionPVE = Raid::Division::III;
    backendManager_->SetPlayerData(player_, false);
  }

  // Claims, and waits until the answer has been handled.
  void Claim(const json& rewards) {
    routes_.SetPendingRewards(uid_, rewards);
    // A test may claim several times, so the wait compares with the count from before this claim,
    // not with zero.
    const std::size_t before = routes_.RewardClaims(uid_);
    account::LoginManager::LoadRewards(player_);
    // The count shows that the backend got the claim, and InFlight at zero that the transfer has
    // ended. A failed ASSERT here leaves only Claim; the calling test goes on.
    ASSERT_TRUE(platform::test_support::StepUntilReal(
        harness_, [&] { return routes_.RewardClaims(uid_) > before && http_.InFlight() == 0; },
        std::chrono::seconds(30)));
    harness_.Step(2);
  }

  std::size_t Queued() const { return popups_->m_PopupsQueue.size(); }

  // Declaration order matters: backend_ takes the address of cloud_, the routes refer to backend_,
  // and http_ needs the harness's engine. Destruction runs the other way, so http_ goes before the
  // engine and the backend it talks to.
  platform::FakeCloud cloud_;
  local_backend::LoopbackBackend backend_{WithCloud(cloud_)};
  local_backend::SessionRoutes players_{backend_};
  local_backend::AuthRoutes routes_{backend_, players_};
  engine::Harness harness_;
  platform::CurlHttp http_{harness_.GetEngine()};
  core_testing::RecordingSlots slots_;
  net_testing::RecordingNetSlots netSlots_;
  core_testing::RecordingBackendTarget target_;
  ui::PopupsManager* popups_ = nullptr;
  shell::GameSceneManager* scenes_ = nullptr;
  net::BackendManager* backendManager_ = nullptr;
  std::string uid_;
  std::shared_ptr<Model::PlayerData> player_;
};

// Type 1 arrives as RewardType::SEASON. Null params count as no params at all, which the threshold
// test uses for its default text.
json Season(json params) {
  return {{"type", 1},
          {"title", "REWARDS/TID_TITLE"},
          {"params", std::move(params)},
          {"items", {{{"type", "SOFT_CURRENCY"}, {"id", nullptr}, {"amount", 50}}}},
          {"chests", {{{"type", "CHEST"}, {"id", "chest_0001"}, {"amount", 1}, {"elo", 1500}}}}};
}

TEST_F(PendingRewards, NoRewardsChangeNothingAndQueueNothing) {
  Claim(json::array());
  EXPECT_EQ(player_->m_SoftCurrency, 0);
  EXPECT_TRUE(player_->m_Chests.empty());
  EXPECT_EQ(Queued(), 0u);
}

TEST_F(PendingRewards, ASeasonRewardShowsItsPopupFromTheELOThreshold) {
  // The popup text is the second parameter: ["a", "2750"] shows 2750, while ["a"] or null falls
  // back to 2400. A maximum ELO of 2399 is one short of the threshold, so nothing is queued.
  const struct {
    int maxElo;
    json params;
    bool queued;
    const char* text;
  } cases[] = {
      {2399, json::array({"a", "2750"}), false, ""},
      {2400, json::array({"a", "2750"}), true, "2750"},
      {2400, json::array({"a"}), true, "2400"},
      {3000, nullptr, true, "2400"},
  };
  for (const auto& c : cases) {
    // The cases share one fixture; without this reset the second would find 100 soft currency
    // instead of 50.
    popups_->m_PopupsQueue.clear();
    player_->m_SoftCurrency = 0;
    player_->m_Chests.clear();
    player_->m_MaxELO = c.maxElo;
    Claim(json::array({Season(c.params)}));
    const std::string label = std::to_string(c.maxElo) + " " + c.params.dump();
    // Items and chests are granted whether the popup shows or not.
    EXPECT_EQ(player_->m_SoftCurrency, 50) << label;
    EXPECT_EQ(player_->m_Chests.size(), 1u) << label;
    ASSERT_EQ(Queued(), c.queued ? 1u : 0u) << label;
    // front() on an empty queue is undefined, so a case without a popup ends here.
    if (!c.queued) continue;
    const auto& popup = *popups_->m_PopupsQueue.front();
    EXPECT_EQ(popup.m_PopupType, ui::PopupKind::END_OF_SEASON) << label;
    EXPECT_EQ(popup.m_Text, c.text) << label;
    EXPECT_EQ(popup.m_Title, "Well done") << label;
    EXPECT_EQ(popup.m_ButtonText, "Continue") << label;
  }
}

TEST_F(PendingRewards, ItemsComeBeforeChestsAndChestsTakeThePlayersLeague) {
  // A chest already owned, so that the granted one must turn up at index 1.
  player_->m_Chests.push_back({});
  const json reward = {
      {"type", 0},
      {"title", "REWARDS/TID_TITLE"},
      {"description", "REWARDS/TID_GIFT"},
      {"image", "image_07"},
      {"params", {"50", "a chest"}},
      {"items", {{{"type", "SOFT_CURRENCY"}, {"amount", 50}}, {{"type", "MAGIC_BEANS"}, {"amount", 9}}}},
      {"chests",
       {{{"type", "CHEST"},
         {"id", "chest_0002"},
         {"amount", 3},
         {"elo", 1800},
         {"items", {{{"type", "HARD_CURRENCY"}, {"id", "gems"}, {"amount", 5}}, {{"type", "NOPE"}, {"amount", 1}}}}},
        {{"type", "NOT_A_TYPE"}, {"id", "chest_0003"}, {"elo", 1}}}}};
  Claim(json::array({reward}));

  EXPECT_EQ(player_->m_SoftCurrency, 50);
  // The earlier chest plus chest_0002: its amount of 3 still adds one record, and chest_0003 is
  // skipped for its type.
  ASSERT_EQ(player_->m_Chests.size(), 2u);
  const Model::PlayerChest& chest = player_->m_Chests[1];  // appended
  EXPECT_EQ(chest.m_ChestId, "chest_0002");
  EXPECT_TRUE(chest.m_UseELO);
  EXPECT_EQ(chest.m_ELO, 1800);
  // The answer names no league or division; both come from the current player.
  EXPECT_EQ(chest.m_League, Raid::League::GOLD);
  EXPECT_EQ(chest.m_Division, Raid::Division::III);
  ASSERT_TRUE(chest.m_Items.has_value());
  // Two items were sent, but NOPE names no item type and is dropped while the chest itself stays.
  ASSERT_EQ(chest.m_Items->size(), 1u);
  EXPECT_EQ(chest.m_Items->front(), Model::PlayerChest::Item("gems", 5, Raid::ItemType::HARD_CURRENCY));
  // Each unknown type is skipped with a line naming it.
  for (const char* name : {"MAGIC_BEANS", "NOPE", "NOT_A_TYPE"})
    EXPECT_EQ(harness_.GetJournal().Count("game", name), 1u) << name;

  ASSERT_EQ(Queued(), 1u);
  const auto& popup = *popups_->m_PopupsQueue.front();
  EXPECT_EQ(popup.m_PopupType, ui::PopupKind::CONFIRMATION);
  // The numbers in the text come from the params, "50" for {0} and "a chest" for {1}, not from the
  // granted items.
  EXPECT_EQ(popup.m_Text, "You got 50 gold and a chest");
  EXPECT_EQ(popup.m_ImageId, "image_07");
}

TEST_F(PendingRewards, DescriptionsAreFormattedOnlyWhenTheirParametersFit) {
  // The first reward has no params, so its text is returned before any formatting. The second
  // gives one value for two placeholders, so formatting fails and the raw text is shown. Neither
  // has a type, and both take the ordinary popup branch.
  const json rewards = {
      {{"title", "REWARDS/TID_TITLE"}, {"description", "REWARDS/TID_PLAIN"}},
      {{"title", "REWARDS/TID_TITLE"}, {"description", "REWARDS/TID_GIFT"}, {"params", {"7"}}},
  };
  Claim(rewards);
  ASSERT_EQ(Queued(), 2u);
  EXPECT_EQ(popups_->m_PopupsQueue[0]->m_Text, "A gift {0}");
  EXPECT_EQ(popups_->m_PopupsQueue[1]->m_Text, "You got {0} gold and {1}");
  // One line, from the second reward; skipping the formatting logs nothing.
  EXPECT_EQ(harness_.GetJournal().Count("game", "description shown unformatted"), 1u);
}

TEST_F(PendingRewards, InTheMenusTheQueueOpensAfterEachReward) {
  const json reward = {{"title", "REWARDS/TID_TITLE"}, {"description", "REWARDS/TID_PLAIN"}};
  Claim(json::array({reward, reward}));
  EXPECT_EQ(Queued(), 2u);
  EXPECT_FALSE(popups_->m_IsQueueOpen);

  // Drops the two popups left from the login scene, which would otherwise be opened first and
  // spoil the count.
  popups_->m_PopupsQueue.clear();
  scenes_->m_CurrentScene = shell::GameSceneManager::SCENE::MENUS;
  Claim(json::array({reward, reward}));
  // The first opened the queue; the second waits behind it.
  EXPECT_TRUE(popups_->m_IsQueueOpen);
  EXPECT_EQ(Queued(), 1u);
}

TEST_F(PendingRewards, AFailedClaimChangesNothing) {
  // Claim is not used here, as it waits for the claim counter to grow; this test waits on the
  // backend's request log instead.
  backend_.Once("POST", "users/self/rewards", local_backend::ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  account::LoginManager::LoadRewards(player_);
  ASSERT_TRUE(platform::test_support::StepUntilReal(
      harness_, [&] { return backend_.RequestsTo("users/self/rewards").size() == 1 && http_.InFlight() == 0; },
      std::chrono::seconds(30)));
  harness_.Step(2);
  // An unsuccessful reply returns before GrantRewards, so neither a popup nor an item may appear.
  EXPECT_EQ(Queued(), 0u);
  EXPECT_EQ(player_->m_SoftCurrency, 0);
}

}  // namespace
