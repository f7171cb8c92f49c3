/*
 * Drives one server data manager with hand-built configurations, steps engine frames until its
 * refresh settles, and reads the outcome from recorders and from the manager's own fields. The
 * fixture puts the manager beside the backend and database managers it waits for and fills the
 * session slots with recorders for sign-in and screens. HTTP answers are scripted per path, with a
 * delay in frames where the order of answers matters. While signed out a delivery starts no
 * refresh, so tests that need one set `auth_.authenticated` before `Apply`. `Refreshed` belongs
 * after `Apply`, which by then has moved the state to LOADING.
 */
#include "net/session/server_data_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "net/cloud/database_manager.h"
#include "net/session/backend_manager.h"
#include "net/testing/session_stand_ins.h"
#include "net/tracking/tracking_service.h"

namespace {

using net::ServerDataManager;
using net::ServerDataState;

constexpr const char* kStoreUrl = "https://store.test/skarnhold";

// The baseline delivery: versions from 1.4 up to 1.4.9 pass, and no battle pass or tournament is
// named. Tests add the fields whose effect they check, so a new default here can start extra
// requests in many of them.
Model::ServerConfigData Config() {
  Model::ServerConfigData config;
  config.m_BaseSettings.m_VersionLastValid = "1.4";
  config.m_BaseSettings.m_VersionCurrent = "1.4.9";
  config.m_SeasonNumber = 3;
  config.m_SeasonEnd = 1767999999000;
  config.m_SeasonId = "season_3";
  Raid::OrderedDictionary<std::string, std::string> urls;
  urls.Add("GOOGLE_PLAY", kStoreUrl);
  // The placeholder stays visible in the result, which lets a test tell an address returned as it
  // stands from one filled with arguments.
  urls.Add("DEFAULT", "https://default.test/{0}");
  config.m_Urls = std::move(urls);
  return config;
}

class ServerDataManagerTest : public net_testing::SessionTest {
 protected:
  // The managers are references into `object_`, so `object_` has to stay declared before them:
  // members are initialised in the order of declaration.
  ServerDataManagerTest()
      : object_(harness_->CreateObject("Managers")),
        backend_(object_.Add<net::BackendManager>()),
        tracking_(object_.Add<net::TrackingService>()),
        database_(object_.Add<net::DatabaseManager>()),
        serverData_(object_.Add<ServerDataManager>()) {
    backend_.m_BackendPointingTo = BackendTarget::PROD;
    // Both flags are set by hand because a refresh waits, frame after frame, until the backend and
    // the database manager are loaded; with either left false `Refreshed` would run out of frames.
    backend_.m_IsLoaded = true;
    database_.m_IsLoaded = true;
    auth_.authenticated = false;
    net::SessionSlots& slots = net::SessionSlotsOf(harness_.GetEngine());
    slots.auth.Fill(auth_);
    slots.screens.Fill(screens_);
    engine::DeviceProfile device = harness_->GetDevice();
    // Lies inside the range of `Config`, so the update popup stays away unless a test changes the
    // version.
    device.appVersion = "1.4.2";
    harness_.SetDevice(device);
  }
  // The body runs before the members are destroyed, so the slots are emptied while the two
  // recorders still exist.
  ~ServerDataManagerTest() override {
    net::SessionSlots& slots = net::SessionSlotsOf(harness_.GetEngine());
    slots.auth.Clear();
    slots.screens.Clear();
  }

  std::vector<std::string> Confirmations() const {
    std::vector<std::string> shown;
    for (const std::string& call : slots_.popups.calls) {
      // `rfind` with position 0 tests the prefix, so "ClosePopupConfirmation" is not counted as a
      // popup shown.
      if (call.rfind("ShowPopupConfirmation", 0) == 0) shown.push_back(call);
    }
    return shown;
  }
  void SetAppVersion(const std::string& version) {
    engine::DeviceProfile device = harness_->GetDevice();
    device.appVersion = version;
    harness_.SetDevice(device);
  }
  // A READY left by an earlier refresh does not satisfy this by mistake, since `Apply` for a
  // signed-in user sets LOADING before it returns.
  bool Refreshed() {
    return harness_.StepUntil([&] { return serverData_.m_CurrentState == ServerDataState::READY; }, 100);
  }

  engine::Object& object_;
  net::BackendManager& backend_;
  net::TrackingService& tracking_;
  net::DatabaseManager& database_;
  ServerDataManager& serverData_;
  net_testing::RecordingAuth auth_;
  net_testing::RecordingScreens screens_;
};

TEST_F(ServerDataManagerTest, BeforeTheFirstDeliveryEverythingReadsEmpty) {
  EXPECT_EQ(serverData_.GetCurrentSeason(), -1);
  EXPECT_EQ(serverData_.GetEndOfSeason(), -1);
  EXPECT_EQ(serverData_.GetGuildCreationSoftCost(), 0);
  EXPECT_EQ(serverData_.GetGuildImageSoftCost(), 0);
  EXPECT_EQ(serverData_.GetURL(ServerDataManager::UrlKey::GOOGLE_PLAY), std::nullopt);
  EXPECT_EQ(serverData_.GetCurrentPPVersion(), std::nullopt);
  // The version is one `Config` would accept: without a configuration there is no range, and the
  // answer is no.
  EXPECT_FALSE(serverData_.IsVersionValid("1.4.2"));
  EXPECT_EQ(FindCurrent(&ManagerSlots::serverData), &serverData_);
  // This overload answers an empty string where the one taking a `UrlKey` answers no value.
  EXPECT_EQ(serverData_.GetURL(std::string_view("ORACLE")), "");

  serverData_.Apply(Config());
  // No frame is stepped in between: `Apply` stores the configuration before it returns.
  EXPECT_EQ(serverData_.GetCurrentSeason(), 3);
  // A key the configuration lacks answers the default address, unformatted.
  EXPECT_EQ(serverData_.GetURL(ServerDataManager::UrlKey::ORACLE, {"x"}), "https://default.test/{0}");
}

TEST_F(ServerDataManagerTest, SetupOffersARetryAfterTwentySecondsAndAgainFiveAfterIt) {
  // Half a second is exact in binary floating point, so forty frames add up to 20 s without
  // rounding and the test can stand right on the limit.
  harness_.SetFrameTime(0.5f);
  harness_.Step();
  engine::StartTask(serverData_, serverData_.Setup());
  // The first step counted one frame; 39 more make exactly 20 s.
  harness_.Step(39);
  EXPECT_TRUE(Confirmations().empty());
  // Frame 41 brings the wait to 20.5 s. The offer needs the limit to be passed, not just reached.
  harness_.Step();
  ASSERT_EQ(
      Confirmations(),
      (std::vector<std::string>{
          "ShowPopupConfirmation POPUPS/TID_TEXT_WARNING ERROR/TID_SERVER_RESPONSE_TOO_LONG POPUPS/TID_TEXT_RETRY "}));
  // The block has to be lifted while the popup is open, or the player could not press its button.
  EXPECT_EQ(screens_.calls.back(), "HardBlock off");
  // Ten more seconds with the popup open must not stack a second one on it.
  harness_.Step(20);
  EXPECT_EQ(Confirmations().size(), 1u);

  slots_.popups.lastConfirmation.onAccept();
  EXPECT_EQ(screens_.calls.back(), "HardBlock on");
  // After the retry 5 s are left: ten frames of 0.5 s reach the limit exactly and show nothing,
  // the eleventh passes it.
  harness_.Step(10);
  EXPECT_EQ(Confirmations().size(), 1u);
  harness_.Step();
  EXPECT_EQ(Confirmations().size(), 2u);

  // The configuration arrives while the second popup is open, so `Setup` has to close that popup
  // itself as it ends.
  serverData_.Apply(Config());
  harness_.Step();
  EXPECT_TRUE(serverData_.m_IsLoaded);
  // Nobody is signed in and no refresh ran, yet the manager must read as ready once `Setup` has
  // ended.
  EXPECT_TRUE(serverData_.IsReady());
  EXPECT_EQ(slots_.popups.calls.back(), "ClosePopupConfirmation");
  EXPECT_EQ(screens_.calls.back(), "HardBlock on");
}

TEST_F(ServerDataManagerTest, VersionsOutsideTheValidRangeAskForAnUpdate) {
  struct Case {
    const char* version;
    bool valid;
  };
  // The lower bound 1.4 is itself valid and 1.4.2 lies below 1.4.9, while 1.3.9 and 1.5 fall
  // outside on either side. A refused version comes last because the checks after the loop use the
  // popup it leaves behind.
  for (const Case& c : {Case{"1.4.2", true}, Case{"1.4", true}, Case{"1.3.9", false}, Case{"1.5", false}}) {
    slots_.popups.calls.clear();
    SetAppVersion(c.version);
    serverData_.Apply(Config());
    harness_.Step();
    // Checked before `HandleLogin`, which can show the update popup too and would hide a delivery
    // that showed none.
    EXPECT_EQ(Confirmations().empty(), c.valid) << c.version;
    EXPECT_EQ(serverData_.HandleLogin(), c.valid) << c.version;
  }
  ASSERT_FALSE(Confirmations().empty());
  EXPECT_EQ(Confirmations().back(),
            "ShowPopupConfirmation POPUPS/TID_TEXT_WARNING INFO/TID_NEW_VERSION_AVAILABLE MISC/TID_BUTTON_CLOSE ");
  // Accepting leads to the GOOGLE_PLAY address and then ends the application, so an outdated
  // version cannot be played on.
  slots_.popups.lastConfirmation.onAccept();
  EXPECT_EQ(slots_.browser.opened, (std::vector<std::string>{kStoreUrl}));
  EXPECT_EQ(root_.calls.back(), "QuitApplication");
}

TEST_F(ServerDataManagerTest, PastMaintenanceStopsOnlyASignedInPlayer) {
  Model::ServerConfigData config = Config();
  // One millisecond in the past is enough for the maintenance to count as begun.
  config.m_BaseSettings.m_MaintenanceTime = slots_.serverClock.nowMs - 1;
  serverData_.Apply(config);
  harness_.Step();
  EXPECT_TRUE(Confirmations().empty());
  EXPECT_NE(std::find(screens_.calls.begin(), screens_.calls.end(), "CloseMaintenanceCountdown"), screens_.calls.end());

  auth_.authenticated = true;
  // The same configuration again: the sign-in alone makes the difference between no popup and the
  // maintenance popup.
  serverData_.Apply(config);
  harness_.Step();
  EXPECT_EQ(Confirmations(), (std::vector<std::string>{"ShowPopupConfirmation POPUPS/TID_TEXT_WARNING "
                                                       "INFO/TID_SERVER_MANTEINANCE POPUPS/TID_BUTTON_ACCEPT "}));

  screens_.calls.clear();
  config.m_BaseSettings.m_MaintenanceTime = slots_.serverClock.nowMs + 60000;
  serverData_.Apply(config);
  // The calls are read without a step, so the countdown and then the season must reach the screens
  // inside `Apply` itself, in this order.
  EXPECT_EQ(screens_.calls.front(), "StartMaintenanceCountdown " + std::to_string(slots_.serverClock.nowMs + 60000));
  EXPECT_EQ(screens_.calls[1], "SetSeason 3");
}

TEST_F(ServerDataManagerTest, ARefreshWithoutAPlayerRecordStillEndsReady) {
  auth_.authenticated = true;
  serverData_.Apply(Config());
  // Read before any frame runs: the refresh starts inside `Apply`, and screens asking right after
  // a delivery already see data that is not ready.
  EXPECT_EQ(serverData_.m_CurrentState, ServerDataState::LOADING);
  EXPECT_TRUE(Refreshed());
  // The season does not depend on the player, so its request goes out even though the player steps
  // are skipped.
  EXPECT_FALSE(RequestsTo("seasons/current").empty());
}

TEST_F(ServerDataManagerTest, UnchangedDailyOffersReloadNoShop) {
  int raised = 0;
  serverData_.m_EventNewServerData.Add(&raised, [&] { ++raised; });
  Model::ServerConfigData config = Config();
  config.m_LastDailyDeals = 1767225000000;
  serverData_.m_ShopItemsResponse = std::make_shared<Model::GetShopItemsResponse>();
  serverData_.m_ShopItemsResponse->m_DailyOffers.emplace();
  // An equal creation time is what tells the refresh that the offers held are current. With a
  // difference, or without daily offers, it fetches the list again.
  serverData_.m_ShopItemsResponse->m_DailyOffers->m_CreationTime = config.m_LastDailyDeals;
  auth_.authenticated = true;
  serverData_.Apply(config);
  ASSERT_TRUE(Refreshed());
  EXPECT_TRUE(RequestsTo("shop/items").empty());
  EXPECT_EQ(raised, 0);

  // The times are compared for equality, so a single millisecond of difference reloads the shop
  // and raises the event.
  config.m_LastDailyDeals += 1;
  serverData_.Apply(config);
  ASSERT_TRUE(Refreshed());
  ASSERT_EQ(RequestsTo("shop/items").size(), 1u);
  EXPECT_EQ(raised, 1);
}

TEST_F(ServerDataManagerTest, AShopReloadWaitsForTheRefreshAndHoldsTheNewListWithoutTheNewDataEvent) {
  int raised = 0;
  serverData_.m_EventNewServerData.Add(&raised, [&] { ++raised; });
  // The first answer fails after 5 frames, which keeps the refresh loading during the 3 steps
  // below. Later requests get the good list.
  http_.Once(platform::HttpMethod::Get, "/api/shop/items", platform::FakeHttpAnswer::Reply(500, "", 5));
  http_.Always(platform::HttpMethod::Get, "/api/shop/items",
               platform::FakeHttpAnswer::Reply(200, R"({"code":0,"payload":{"m_ShopToken":"token-2"}})"));
  auth_.authenticated = true;
  serverData_.Apply(Config());
  engine::StartTask(serverData_, serverData_.ReloadShopItems());
  harness_.Step(3);
  EXPECT_EQ(RequestsTo("shop/items").size(), 1u) << "the reload waits while the refresh runs";
  // The request count is part of the condition because the state also turns READY for a moment
  // between the refresh and the reload.
  ASSERT_TRUE(harness_.StepUntil(
      [&] { return RequestsTo("shop/items").size() == 2 && serverData_.m_CurrentState == ServerDataState::READY; },
      100));
  ASSERT_NE(serverData_.m_ShopItemsResponse, nullptr);
  EXPECT_EQ(serverData_.m_ShopItemsResponse->m_ShopToken, "token-2");
  // The refresh raises the event although its fetch failed: what counts is that it set out to
  // reload, not what came back.
  EXPECT_EQ(raised, 1) << "only the refresh raised it: the screen that asked builds from the list";
}

TEST_F(ServerDataManagerTest, TwoDeliveriesRefreshOneAfterTheOther) {
  auth_.authenticated = true;
  // The failure is needed: a season stored with the id of the configuration would spare the second
  // refresh its request, and there would be nothing to count. The 3 frames keep the first refresh
  // busy during the 2 steps below.
  http_.Always(platform::HttpMethod::Get, "/api/seasons/current", platform::FakeHttpAnswer::Reply(500, "", 3));
  serverData_.Apply(Config());
  serverData_.Apply(Config());
  harness_.Step(2);
  EXPECT_EQ(RequestsTo("seasons/current").size(), 1u);
  ASSERT_TRUE(harness_.StepUntil([&] { return RequestsTo("seasons/current").size() == 2; }, 100));
  // The second request is out, so the state is LOADING again and this waits for the second
  // refresh.
  EXPECT_TRUE(Refreshed());
}

TEST_F(ServerDataManagerTest, EndedBattlePassesAreClaimedAndTheirStateRemoved) {
  struct Case {
    int position;
    const char* title;
  };
  // Rank 10 is the last one congratulated. Rank 11 still gets its rewards, but under the
  // information title.
  for (const Case& c : {Case{10, "POPUPS/TID_CONGRATULATIONS"}, Case{11, "POPUPS/TID_INFORMATION"}}) {
    SCOPED_TRACE(c.position);
    // A new record for each case: the first one ends without "bp_old" and with 50 soft currency,
    // which would spoil the second case.
    auto player = std::make_shared<Model::PlayerData>();
    player->m_BattlepassStates.emplace();
    player->m_BattlepassStates->Add("bp_old", Model::QXBattlePassState());
    // Holding a state of the active pass keeps the refresh from sending a start request for it.
    player->m_BattlepassStates->Add("bp_new", Model::QXBattlePassState());
    backend_.SetPlayerData(player, false);
    http_.Once(platform::HttpMethod::Post, "/api/battlepass/bp_old/end",
               platform::FakeHttpAnswer::Reply(
                   200, R"({"code":0,"payload":{"leaderboardPosition":)" + std::to_string(c.position) +
                            R"(,"rewards":[{"m_Type":3,"m_Amount":50}],"customImage":"img_7"}})"));
    screens_.calls.clear();
    auth_.authenticated = true;
    Model::ServerConfigData config = Config();
    config.m_BattlepassId = "bp_new";
    serverData_.Apply(config);
    ASSERT_TRUE(Refreshed());
    EXPECT_EQ(player->m_BattlepassStates->Find("bp_old"), nullptr);
    EXPECT_NE(player->m_BattlepassStates->Find("bp_new"), nullptr);
    EXPECT_EQ(player->m_SoftCurrency, 50);
    std::vector<std::string> queued;
    for (const std::string& call : screens_.calls) {
      if (call.rfind("EnqueueConfirmation", 0) == 0) queued.push_back(call);
    }
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].rfind(std::string("EnqueueConfirmation ") + c.title, 0), 0u) << queued[0];
  }
}

// The pass's start and the new day's record go out together and may come
// back in either order. Answered first, the new day's record once made the
// start land on the record it had replaced; answered last, the backend had
// read it before the start and it replaced the started state. Either way
// the pass read as not loaded until the next log-in.
TEST_F(ServerDataManagerTest, APassStartedWhileANewDayArrivesIsKeptOnTheRecordInUse) {
  // The delays in frames set the order of arrival: 1 against 4 lets the new day overtake the
  // start, 4 against 1 the reverse.
  const struct {
    const char* order;
    int newDayFrames;
    int startFrames;
  } cases[] = {{"the new day first", 1, 4}, {"the start first", 4, 1}};
  for (const auto& c : cases) {
    auto player = std::make_shared<Model::PlayerData>();
    // The same id as in the new day's answer. The start's answer compares ids to decide whether
    // the record in use belongs to the player it was sent for.
    player->m_Id = "player_7";
    backend_.SetPlayerData(player, false);
    // Recorded requests add up over both cases, so the count is taken as a difference.
    const std::size_t newDaysBefore = RequestsTo("NewDay").size();
    http_.Once(platform::HttpMethod::Get, "/api/NewDay",
               platform::FakeHttpAnswer::Reply(
                   200, R"({"code":0,"payload":{"m_Playerdata":{"m_Id":"player_7","m_LastDay":5}}})", c.newDayFrames));
    http_.Once(platform::HttpMethod::Post, "/api/battlepass/bp_new/start",
               platform::FakeHttpAnswer::Reply(200, R"({"code":0,"payload":{"m_Tier":1,"m_Experience":[40]}})",
                                               c.startFrames));
    auth_.authenticated = true;
    Model::ServerConfigData config = Config();
    config.m_CurrentDay = 5;
    config.m_BattlepassId = "bp_new";
    serverData_.Apply(config);
    ASSERT_TRUE(Refreshed()) << c.order;
    // Needs a wait of its own: the new day's request is not among those the refresh waits for and
    // can arrive after READY.
    ASSERT_TRUE(harness_.StepUntil([&] { return backend_.m_Player->m_LastDay == 5; }, 100)) << c.order;
    ASSERT_EQ(RequestsTo("NewDay").size(), newDaysBefore + 1) << c.order;
    ASSERT_NE(backend_.m_Player, player) << c.order << ": the new day's record is in use";
    const Model::QXBattlePassState* state = backend_.m_Player->GetCurrentBattlePassState();
    ASSERT_NE(state, nullptr) << c.order;
    EXPECT_EQ(state->m_Tier, 1) << c.order;
    EXPECT_EQ(backend_.m_Player->m_LastDay, 5) << c.order;
  }
}

TEST_F(ServerDataManagerTest, TournamentRewardsWaitHalfAnHourAfterTheEnd) {
  auto player = std::make_shared<Model::PlayerData>();
  player->m_TournamentRewards = "t1";
  backend_.SetPlayerData(player, false);
  // Held beforehand so that its end date applies; for a tournament other than the one held the
  // refresh would claim at once.
  serverData_.m_CurrentTournament = std::make_shared<Model::Tournament>();
  serverData_.m_CurrentTournament->m_Id = "t1";
  serverData_.m_CurrentTournament->m_EndDate = 1767000000000;
  auth_.authenticated = true;
  Model::ServerConfigData config = Config();
  config.m_TournamentId = "t1";
  // One millisecond short of the half hour (1,800,000 ms) after the end, so no claim may go out
  // yet.
  config.m_LastTournamentRanking = 1767000000000 + 1'799'999;
  serverData_.Apply(config);
  ASSERT_TRUE(Refreshed());
  EXPECT_TRUE(RequestsTo("tournaments/rewards?locale=EN").empty());

  struct Case {
    const char* answer;
    bool errorPopup;
  };
  for (const Case& c : {Case{R"({"code":125})", false}, Case{R"({"code":1})", true}}) {
    screens_.calls.clear();
    http_.Once(platform::HttpMethod::Post, "/api/tournaments/rewards", platform::FakeHttpAnswer::Reply(200, c.answer));
    // Exactly half an hour counts as late enough.
    config.m_LastTournamentRanking = 1767000000000 + 1'800'000;
    serverData_.Apply(config);
    ASSERT_TRUE(Refreshed());
    const bool shown = std::any_of(screens_.calls.begin(), screens_.calls.end(), [](const std::string& call) {
      return call.rfind("EnqueueConfirmation POPUPS/TID_TEXT_ERROR", 0) == 0;
    });
    EXPECT_EQ(shown, c.errorPopup) << c.answer;
  }
  // Both cases reached the backend, so a refused claim leaves `m_TournamentRewards` set and the
  // next refresh tries again.
  EXPECT_EQ(RequestsTo("tournaments/rewards?locale=EN").size(), 2u);
}

TEST_F(ServerDataManagerTest, DeliveredSnapshotsAreConverted) {
  ASSERT_TRUE(
      cloud_.documents
          .Set("prod_server_data/--server_config--", nlohmann::json{{"m_SeasonNumber", 7}, {"m_EULAVersion", "2"}})
          .Ok());
  serverData_.OnServerConfigValueChange(cloud_.documents.Get("prod_server_data/--server_config--"));
  EXPECT_EQ(serverData_.GetCurrentSeason(), 7);
  EXPECT_EQ(serverData_.GetCurrentEULAVersion(), "2");

  // A text where a number belongs makes the whole delivery fail, and the configuration held before
  // stays in use.
  ASSERT_TRUE(cloud_.documents.Set("prod_server_data/--server_config--", nlohmann::json{{"m_SeasonNumber", "x"}}).Ok());
  serverData_.OnServerConfigValueChange(cloud_.documents.Get("prod_server_data/--server_config--"));
  EXPECT_EQ(serverData_.GetCurrentSeason(), 7);

  // Nested too deep to be written out safely: refused before anything
  // copies or writes it (built by moves only).
  for (const std::size_t depth : {300u, 10000u, 100000u}) {
    SCOPED_TRACE(depth);
    nlohmann::json deep = nlohmann::json::object();
    // A valid season that differs from the 7 held, so a document accepted in spite of its depth
    // would show.
    deep["m_SeasonNumber"] = 9;
    deep["m_Extra"] = nlohmann::json::parse(std::string(depth, '[') + std::string(depth, ']'));
    serverData_.OnServerConfigValueChange(
        platform::DocumentSnapshot(platform::DocumentRef::FromPath("prod_server_data/--server_config--"),
                                   std::make_shared<const nlohmann::json>(std::move(deep))));
    EXPECT_EQ(serverData_.GetCurrentSeason(), 7);
  }
  EXPECT_EQ(harness_.GetJournal().Count("game", "nested deeper than 256 levels"), 3u) << "one error line each";
}

// A text in the document that is not UTF-8 (the cloud database keeps what a
// writer gave it) is read with the bad bytes replaced, not thrown on.
TEST_F(ServerDataManagerTest, ASnapshotWithTextThatIsNotUtf8IsStillRead) {
  // The byte 0xFF cannot occur in UTF-8, so one such text shows that the rest of the document is
  // still read.
  serverData_.OnServerConfigValueChange(
      platform::DocumentSnapshot(platform::DocumentRef::FromPath("prod_server_data/--server_config--"),
                                 std::make_shared<const nlohmann::json>(
                                     nlohmann::json{{"m_SeasonNumber", 8}, {"m_EULAVersion", std::string("3\xff")}})));
  EXPECT_EQ(serverData_.GetCurrentSeason(), 8);
  EXPECT_EQ(serverData_.GetCurrentEULAVersion(), "3\xEF\xBF\xBD") << "U+FFFD for the bad byte";
}

}  // namespace
