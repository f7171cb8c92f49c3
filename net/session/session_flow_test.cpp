// The session over real HTTP against the local backend, with the cloud
// stand-in shared in the same process: the services come up, the first
// server configuration ends the server data's set-up, the player data is
// fetched, and a round raised in the notification document is fetched for
// the fight.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "core/settings/client_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "model/fight/match_models.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/notifications/notification_manager.h"
#include "net/rest/rest_transport.h"
#include "net/session/backend_manager.h"
#include "net/session/platform_services.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/rest_fixture.h"
#include "net/testing/session_stand_ins.h"
#include "net/tracking/tracking_service.h"
#include "platform/fake_services.h"
#include "platform/http/curl_http.h"
#include "platform/testing/real_time_wait.h"

namespace {

using local_backend::BackendService;
using local_backend::ScriptedReply;
using nlohmann::json;

// The one uid behind the sign-in token, the notification document's path and the routes' per-user
// state. These must name the same user, or the session would listen to one document while the test
// writes another.
constexpr const char* kUser = "uid-flow";

class SessionFlowTest : public ::testing::Test {
 protected:
  SessionFlowTest() {
    net_testing::ConfigureHosts(harness_->Facility<core::ClientSettings>(), backend_server_);
    slots_.FillAll(harness_.GetEngine());
    engine::Engine& engine = harness_.GetEngine();
    net::ServicesOf(engine).Use(services_);
    net::SessionSlots& session = net::SessionSlotsOf(engine);
    session.root.Fill(root_);
    session.auth.Fill(auth_);
    session.purchases.Fill(purchases_);
    root_.build = "GOOGLE_1.0.0";

    engine::Object& managers = harness_->CreateObject("PersistentManagers");
    backend_ = &managers.Add<net::BackendManager>();
    managers.Add<net::TrackingService>();
    database_ = &managers.Add<net::DatabaseManager>();
    serverData_ = &managers.Add<net::ServerDataManager>();
    notifications_ = &managers.Add<net::NotificationManager>();
    // The tests write their notification documents under the PROD target's path, once through
    // NotificationPath and once as the literal prefix prod_notifications/, so this target and
    // those paths have to change together.
    backend_->m_BackendPointingTo = BackendTarget::PROD;
    backend_->m_LocalHostTestValidator = true;
    backend_->m_LocalHostTestMatchMaker = true;
    backend_->m_LocalHostTestTolkID = true;
    engine.Facility<net::RestTransport>().UseClient(http_);
  }
  ~SessionFlowTest() override {
    net::SessionSlots& session = net::SessionSlotsOf(harness_.GetEngine());
    session.root.Clear();
    session.auth.Clear();
    session.purchases.Clear();
    session.fight.Clear();
  }

  // Called while backend_server_ is being initialised, so it may touch only members declared above
  // that one; cloud_ is the one it needs.
  local_backend::LoopbackBackendOptions Options() {
    local_backend::LoopbackBackendOptions options;
    options.cloud = &cloud_;
    return options;
  }
  // Waits in real time, up to 30 seconds, because the replies come over real sockets and not from
  // the engine's own clock. The result must be checked, as the lines after a wait rely on its
  // condition.
  [[nodiscard]] bool Until(const std::function<bool()>& done) {
    return platform::test_support::StepUntilReal(harness_, done, std::chrono::seconds(30));
  }
  // A full notification document for this client, with the given fields laid over the defaults.
  // Passing m_LastRound 1 replaces the -1 and leaves m_Ban at -1, while a key the defaults lack,
  // such as m_MatchId, is added. Device id and build are read from the running engine and root, so
  // they match the client under test.
  json Notification(json changes = json::object()) {
    json document = {{"m_DeviceId", harness_.GetEngine().GetDevice().deviceId},
                     {"m_Build", root_.build},
                     {"m_Ban", -1},
                     {"m_LastRound", -1},
                     {"m_Notifications", json::array()}};
    document.update(changes);
    return document;
  }

  // The order of these members matters: the backend takes the cloud's address, the routes take the
  // backend, and the services take both the harness and the cloud. Destruction runs the other way,
  // so each outlives its users.
  platform::FakeCloud cloud_;
  local_backend::LoopbackBackend backend_server_{Options()};
  local_backend::SessionRoutes routes_{backend_server_};
  engine::Harness harness_;
  platform::FakeServices services_{harness_.GetEngine(), cloud_};
  platform::CurlHttp http_{harness_.GetEngine()};
  core_testing::RecordingSlots slots_;
  net_testing::RecordingRoot root_;
  net_testing::RecordingAuth auth_;
  net_testing::RecordingFight fight_;
  net_testing::RecordingPurchases purchases_;
  net::BackendManager* backend_ = nullptr;
  net::DatabaseManager* database_ = nullptr;
  net::ServerDataManager* serverData_ = nullptr;
  net::NotificationManager* notifications_ = nullptr;
};

TEST_F(SessionFlowTest, FromTheServicesToARoundOfAFight) {
  // The backend's default configuration accepts this client's version.
  local_backend::SessionDefaults defaults;
  defaults.seasonNumber = 2;
  // The configuration and the routes get the same defaults, so the season number and end date
  // checked below have one source.
  ASSERT_TRUE(local_backend::WriteServerConfig(backend_server_, defaults));
  local_backend::InstallSessionRoutes(backend_server_, defaults);

  // Set only after the configuration and routes are in place, so that a start these flags allow
  // finds both.
  root_.internetReachable = true;
  root_.environmentReceived = true;
  ASSERT_TRUE(Until([&] { return backend_->m_IsLoaded; }));
  engine::StartTask(*serverData_, serverData_->Setup());
  ASSERT_TRUE(Until([&] { return serverData_->m_IsLoaded; }));
  EXPECT_EQ(serverData_->GetCurrentSeason(), 2);

  net::ICloudAuthService* auth = net::CloudServices::Auth();
  ASSERT_NE(auth, nullptr);
  auth->Initialize();  // the persistent authentication's part of its Init
  // The token is issued by the same cloud_ that the services sign in against, so no outside
  // account is needed.
  const net::CloudUserTask signIn = auth->SignInWithCustomToken(cloud_.accounts.IssueCustomToken(kUser));
  ASSERT_TRUE(Until([&] { return signIn.IsDone(); }));
  ASSERT_TRUE(signIn.Succeeded()) << signIn.Error();

  // Answering this request also writes the user's notification document, with m_LastRound still
  // -1. The listener bound later therefore has a document to read before any round is raised.
  backend_server_.Always(
      "GET", "GetPlayerData",
      ScriptedReply::Success({{"m_Playerdata", {{"m_Id", "player-flow"}, {"m_Level", 3}}}})
          .Writing({local_backend::NotificationPath(BackendTarget::PROD, kUser), Notification(), false}));
  // UNDEFINED marks that the callback has not run yet; the wait below ends on any other code, so a
  // failure is reported by the comparison and not by a timeout.
  BackendResponseCode fetched = BackendResponseCode::UNDEFINED;
  backend_->RequestPlayerData([&](BackendResponseCode code, const std::string&) { fetched = code; });
  ASSERT_TRUE(Until([&] { return fetched != BackendResponseCode::UNDEFINED; }));
  EXPECT_EQ(fetched, BackendResponseCode::SUCCESS);
  ASSERT_NE(GameUtils::GetPlayerData(), nullptr);
  EXPECT_EQ(GameUtils::GetPlayerData()->m_Level, 3);
  const auto fetches = backend_server_.RequestsTo("GetPlayerData");
  // Stops the test before fetches[0] is read from an empty list, and also proves that one request
  // was enough.
  ASSERT_EQ(fetches.size(), 1u);
  EXPECT_TRUE(fetches[0].Header("DeviceId").has_value());

  // The post-log-in refresh with the held configuration.
  engine::StartTask(*serverData_, serverData_->SetUp(serverData_->m_ServerConfigData));
  // The checks below read the season, chest, battle pass and shop, so readiness alone is not
  // awaited: the count of pending requests must also be back at zero.
  ASSERT_TRUE(Until([&] { return serverData_->IsReady() && serverData_->m_PendingRequests == 0; }));
  ASSERT_NE(serverData_->m_CurrentSeason, nullptr);
  EXPECT_EQ(serverData_->m_CurrentSeason->endDate, defaults.seasonEndMs);
  ASSERT_NE(serverData_->m_QuillmarChest, nullptr);
  EXPECT_EQ(serverData_->m_QuillmarChest->startELO, 1000);
  EXPECT_EQ(serverData_->m_SeasonalRewards.size(), 1u);
  EXPECT_NE(serverData_->m_BattlepassData, nullptr);
  ASSERT_NE(serverData_->m_ShopItemsResponse, nullptr);
  EXPECT_TRUE(serverData_->m_ShopItemsResponse->m_DailyOffers.has_value());
  // The configuration's own delivery may run a refresh beside this one on a
  // loaded machine, so the purchase manager can be told twice; it is told the
  // shop's token and currency, then the items to fetch.
  ASSERT_GE(purchases_.calls.size(), 3u);
  EXPECT_EQ(purchases_.calls[0], "SetShopToken shop-token-01");
  EXPECT_EQ(purchases_.calls[1], "SetCurrencyCode USD");
  // With a start position of 0, rfind can match only at the front, so this is a prefix test:
  // "FetchItems a" gives 0, while a call that begins otherwise gives npos.
  EXPECT_EQ(purchases_.calls.back().rfind("FetchItems ", 0), 0u);
  EXPECT_EQ(serverData_->m_ShopItemsResponse->m_ShopItems->size(), 1u);
  EXPECT_FALSE(serverData_->m_ServerConfigData->IsFiatPurchasesEnabled());

  database_->BindListenerPlayerNotification();
  // The first document has to arrive before the round is raised. Otherwise the listener could see
  // m_LastRound 1 as its starting state and not as a change from -1.
  ASSERT_TRUE(Until([&] { return database_->m_PlayerNotificationReceived(); }));

  // A fight runs; the backend resolves the round and raises its counter.
  net::SessionSlotsOf(harness_.GetEngine()).fight.Fill(fight_);
  // Scripted before the document is written, since the raised counter is what makes the client ask
  // for the round.
  backend_server_.Always("GET", "matches/current/actions",
                         ScriptedReply::Success({{"m_Round", 1}, {"m_RandomSeeds", {11, 12}}}));
  ASSERT_TRUE(backend_server_.Write(
      {std::string("prod_notifications/") + kUser,
       Notification(
           {{"m_MatchId", "m1"}, {"m_MatchDate", "d"}, {"m_LastRound", 1}, {"m_DisconnectionTime", 1767225600000}}),
       false}));
  ASSERT_TRUE(Until([&] { return !fight_.rounds.empty(); }));
  EXPECT_EQ(fight_.rounds[0].m_Round, 1);
  // Exactly one fetch: the change from -1 to 1 must not ask for the same round twice.
  EXPECT_EQ(backend_server_.RequestsTo("matches/current/actions").size(), 1u);
  // The document as first delivered and the one with the raised counter make two snapshots at
  // least; further ones are allowed.
  EXPECT_GE(harness_.GetJournal().Count("cloud.db", "Snapshot"), 2u);
}

// Here the routes keep the state, namely the stored player and the posted rounds, where the test
// above scripts fixed replies. The round is thus resolved by the client's own post and not by a
// document the test writes.
TEST_F(SessionFlowTest, TheStoredPlayerAndARoundBothSidesPostedReachTheFight) {
  ASSERT_TRUE(local_backend::WriteServerConfig(backend_server_));
  local_backend::InstallSessionRoutes(backend_server_);
  root_.internetReachable = true;
  root_.environmentReceived = true;
  ASSERT_TRUE(Until([&] { return backend_->m_IsLoaded; }));
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  ASSERT_NE(auth, nullptr);
  auth->Initialize();
  const net::CloudUserTask signIn = auth->SignInWithCustomToken(cloud_.accounts.IssueCustomToken(kUser));
  ASSERT_TRUE(Until([&] { return signIn.IsDone(); }));
  ASSERT_TRUE(signIn.Succeeded()) << signIn.Error();

  // Tells the routes which user is calling; the cloud sign-in above is a separate step.
  routes_.SignIn(kUser);
  routes_.SetPlayer(kUser, {{"m_Id", "player-routes"}, {"m_Level", 5}});
  // With this set, the fetch ends with REQUEST_DATA and not SUCCESS, yet the player is still
  // loaded, as the level of 5 below shows.
  routes_.SetMissingData(kUser, true);
  ASSERT_TRUE(
      backend_server_.Write({local_backend::NotificationPath(BackendTarget::PROD, kUser), Notification(), false}));
  BackendResponseCode fetched = BackendResponseCode::UNDEFINED;
  backend_->RequestPlayerData([&](BackendResponseCode code, const std::string&) { fetched = code; });
  ASSERT_TRUE(Until([&] { return fetched != BackendResponseCode::UNDEFINED; }));
  EXPECT_EQ(fetched, BackendResponseCode::REQUEST_DATA);
  ASSERT_NE(GameUtils::GetPlayerData(), nullptr);
  EXPECT_EQ(GameUtils::GetPlayerData()->m_Level, 5);

  database_->BindListenerPlayerNotification();
  ASSERT_TRUE(Until([&] { return database_->m_PlayerNotificationReceived(); }));

  // A fight runs; the opponent's side of round 1 is already in, so the
  // player's post resolves the round and the backend raises its counter.
  net::SessionSlotsOf(harness_.GetEngine()).fight.Fill(fight_);
  ASSERT_TRUE(routes_.SetNotificationField(kUser, "m_MatchId", "m1"));
  // Must come before the post: the player's input resolves round 1 only if the opponent's side is
  // already there.
  routes_.ScriptOpponentRound(1, {{"m_RandomSeeds", {21, 22}}});
  Model::AddRoundInputRequest input;
  input.m_Round = 1;
  input.m_Score1 = 2;
  backend_->PostPlayerInputs(input, 20);
  ASSERT_TRUE(Until([&] { return !fight_.rounds.empty(); }));
  EXPECT_EQ(fight_.rounds[0].m_Round, 1);
  // Seeds 21 and 22 were given only to the opponent's script, so finding them here shows that the
  // fight received the round the backend resolved.
  EXPECT_EQ(fight_.rounds[0].m_RandomSeeds, (std::vector<std::int32_t>{21, 22}));
  // Posted rounds are looked up by round number; at(1) throws, and so fails the test, if the post
  // never arrived.
  EXPECT_EQ(routes_.PostedRounds(kUser).at(1)["m_Score1"], 2);
  // The test wrote -1 here and never raised it, so a 1 can only come from the backend resolving
  // the round.
  EXPECT_EQ(cloud_.documents.Get(local_backend::NotificationPath(BackendTarget::PROD, kUser)).Data()["m_LastRound"], 1);
}

}  // namespace
