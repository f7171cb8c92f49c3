// The persistent session over real HTTP against the local backend, the
// cloud stand-in shared in the process: the whole start-up with the UI's and
// the accounts layer's managers runs to the log-in scene, then a player
// signed in to the cloud is loaded, checked and entered, and logged out.
#include <cctype>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/oauth/oauth_config.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "account/session/persistent_auth_manager.h"
#include "account/testing/client_registration.h"
#include "backend/auth_routes.h"
#include "backend/identity_routes.h"
#include "backend/loopback_backend.h"
#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/rest/rest_client_helper.h"
#include "net/rest/rest_transport.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/rest_fixture.h"
#include "platform/cloud/fake_cloud_client.h"
#include "platform/http/curl_http.h"
#include "platform/testing/journal_checks.h"
#include "platform/testing/real_time_wait.h"
#include "shell/root/dialogue_control.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/stand_in_purchases.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/loading_screen_probe.h"

namespace account {
namespace {

using engine::testing::The;

using local_backend::BackendService;
using nlohmann::json;
using Session = PersistentAuthManager;

// 2026-01-01 00:00 UTC, the backend's clock.
constexpr std::int64_t kSessionNowMs = 1767225600000;
constexpr const char* kUser = "uid-session";
// The constructor gives these two keys to the client's settings and `identity_` is built with the
// same pair, so a change here reaches both sides at once.
constexpr const char* kProjectKey = "project-key-of-the-test";
constexpr const char* kSandboxKey = "sandbox-key-of-the-test";

// Gives its result back instead of asserting, because it runs in the member initialiser of
// `installed_`, where the fatal ASSERT macros cannot be used. Each test asserts the flag first.
bool InstallDefaults(local_backend::LoopbackBackend& backend) {
  local_backend::InstallSessionRoutes(backend);
  return local_backend::WriteServerConfig(backend);
}

// The cast to unsigned char is needed because `std::toupper` has undefined behaviour for negative
// values, which bytes above 127 are where char is signed. The text is converted byte by byte, so
// multi-byte letters are not handled as letters.
std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// What a sequence reported, in order.
struct Reports {
  std::vector<std::pair<BackendResponseCode, std::string>> all;
  // The callback keeps this object's address, so the Reports must stay alive and in place until
  // the sequence has made its last report.
  LoginResultCallback Callback() {
    return [this](BackendResponseCode code, const std::string& text) { all.emplace_back(code, text); };
  }
  bool Any() const { return !all.empty(); }
  // UNDEFINED means that nothing was reported, but the launcher steps also report it when they
  // pass. A test has to wait for `Any()` before it reads anything into this value.
  BackendResponseCode Last() const { return all.empty() ? BackendResponseCode::UNDEFINED : all.back().first; }
};

// Joins the started application to a local HTTP backend. The base part, with the harness and the
// cloud, is built first and destroyed last, so the members below may refer to it throughout their
// lives.
class SessionTest : public shell_testing::StartupTest {
 protected:
  SessionTest() {
    routes_.RequireIdTokens();
    // Lets the account routes turn a Tolk token into the user that `identity_` issued it for, so
    // both sets of routes agree on who logged in. The lambda reaches `identity_` through `this`,
    // so it can be called only while the fixture lives.
    accounts_.SetTolkTokenCheck([this](std::string_view token) { return identity_.UserOfToken(std::string(token)); });
    UseBackend();
  }
  // The root has to go in this body and not in the base destructor: by the time that one runs,
  // `curl_` and `backend_` are already destroyed. A test that destroys the root itself must set
  // `root_` to null, as the guest session test does, and the step is then skipped.
  ~SessionTest() override {
    EXPECT_EQ(platform::test_support::ThreadErrors(harness_.GetJournal()), 0u);
    // The root says goodbye to the backend as it goes: while this fixture's
    // client and backend are still there.
    if (root_ != nullptr) harness_->DestroyNow(root_->GetObject());
    root_ = nullptr;
  }

  // Called by the initialiser of `backend_`, the first member of this class. No other member
  // exists at that point, so it may use only what the base fixture provides.
  local_backend::LoopbackBackendOptions Options() {
    local_backend::LoopbackBackendOptions options;
    options.cloud = &cloud_;
    // The clock stands still, so times given as offsets from this constant, such as the tutorial
    // offers below, keep their distance from now however long a run takes.
    options.nowMs = [] { return kSessionNowMs; };
    return options;
  }
  // Runs from the constructor, so the addresses and keys are in place before a test starts the
  // application.
  void UseBackend() {
    engine::Engine& engine = harness_.GetEngine();
    core::ClientSettings& settings = engine.Facility<core::ClientSettings>();
    net_testing::ConfigureHosts(settings, backend_);
    // The production and the main keys get the same local address, so whichever pair the client
    // picks, its OAuth calls end at `identity_`.
    const std::string identity = "http://" + net_testing::HostOf(backend_, BackendService::Identity);
    settings.Override(OAuthConfig::kApiProductionKey, identity);
    settings.Override(OAuthConfig::kApiMainKey, identity);
    settings.Override(OAuthConfig::kPageProductionKey, identity + "/page");
    settings.Override(OAuthConfig::kPageMainKey, identity + "/page");
    settings.Override(OAuthConfig::kProjectIdKey, kProjectKey);
    settings.Override(OAuthConfig::kSandboxProjectIdKey, kSandboxKey);
    curl_ = std::make_unique<platform::CurlHttp>(engine);
    net_testing::RouteRestThrough(engine, *curl_);
  }

  // The start-up with the real managers, to the log-in scene.
  Session& StartToLogin() {
    shell::PersistentManagers& root = Start(account_testing::RegisterThroughAccountsOverLocalHosts);
    // A step beyond the last one means that the last step has finished too, and not merely begun.
    // On a timeout the journal is printed to show how far the start-up came.
    const bool reached = Until([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    if (!reached) harness_.GetJournal().Print(std::cerr);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(ui_testing::StepPastTheSplash(harness_));
    Session* session = Session::Current();
    // An exception is used because this function returns a reference, and the ASSERT macros work
    // only in functions that return void. GoogleTest reports the exception as a failure of the
    // running test.
    if (session == nullptr) throw std::logic_error("no persistent session");
    return *session;
  }

  // Frames back to back while the sockets and the cloud's workers answer.
  bool Until(const std::function<bool()>& done) {
    // The limit is real time and not a number of frames, since the answers come over real sockets
    // and from worker threads whose speed has no relation to the frames stepped. The condition
    // must hold within 30 seconds.
    return platform::test_support::StepUntilReal(harness_, done, std::chrono::seconds(30));
  }

  // The user signed in to the cloud with a stored player and its
  // notification document; the id token reaches the session by itself.
  void SignIn(json player, const std::string& uid = kUser) {
    // The id in the document has to match the uid it is stored under. `player` is the function's
    // own copy, so the caller's document keeps its content.
    player["m_Id"] = uid;
    // The player and its notification document are stored before the sign-in because the id token
    // can release a load that is already waiting, as in the test without a first token. That load
    // would otherwise look for data not there yet.
    routes_.SetPlayer(uid, std::move(player));
    WriteNotifications(uid);
    net::ICloudAuthService* auth = net::CloudServices::Auth();
    // A failed ASSERT leaves only this helper. The failure is recorded, but the calling test runs
    // on to its own next check.
    ASSERT_NE(auth, nullptr);
    const net::CloudUserTask signIn = auth->SignInWithCustomToken(cloud_.accounts.IssueCustomToken(uid));
    ASSERT_TRUE(Until([&] { return signIn.IsDone(); }));
    ASSERT_TRUE(signIn.Succeeded()) << signIn.Error();
  }
  void WriteNotifications(const std::string& uid) {
    engine::Engine& engine = harness_.GetEngine();
    // The path contains the uid, so every account that is to be loaded needs its own document: a
    // Tolk account such as "alice" gets one besides that of `kUser`.
    ASSERT_TRUE(cloud_.documents
                    .Set(local_backend::NotificationPath(BackendTarget::PROD, uid),
                         local_backend::DefaultNotificationDocument(engine.GetDevice().deviceId,
                                                                    shell::PersistentManagers::BUILD))
                    .Ok());
  }
  // A player past the first tutorial whose licence is the server's.
  static json Returning() {
    // Version "1" equals the server's, so loading asks nothing, and the TUTO_01 flag leads the
    // log-in to the menus instead of the first tutorial. There is no `m_Id`; whoever stores the
    // player supplies it.
    return {{"m_EULAVersion", "1"}, {"m_AccountFlags", Model::Mask(Model::AccountFlag::TUTO_01)}};
  }

  // Returns at the first report, which is not the end of the sequence: `LoadPlayerDataAndLogin`
  // reports before it enters the game or logs out. Callers that check what follows have to step
  // further frames. A sequence that waits for a popup's button cannot be run this way, as nothing
  // here would click it.
  Reports Run(Session& session, engine::Task (Session::*sequence)(LoginResultCallback)) {
    Reports reports;
    engine::StartTask(session, (session.*sequence)(reports.Callback()));
    EXPECT_TRUE(Until([&] { return reports.Any(); }));
    return reports;
  }

  ui::PopupsManager& Popups() { return The(ui::PopupsManager::Find(harness_.GetEngine())); }
  ui::PopupConfirmationHandler* Confirmation() {
    engine::Object* popup = Popups().GetPopupByType(ui::PopupKind::CONFIRMATION);
    return popup != nullptr ? popup->Get<ui::PopupConfirmationHandler>() : nullptr;
  }
  bool ConfirmationShown() { return Popups().IsPopupShown(ui::PopupKind::CONFIRMATION); }
  // Counts from the start of the test, since the backend's log is not emptied between cases. Tests
  // with several cases compare with a count taken beforehand.
  std::size_t Count(const std::string& route) { return backend_.RequestsTo(route).size(); }
  // Looks at what the transport would add to its next request, so the presence of "FBT" can be
  // checked without sending one.
  bool HasDefaultHeader(const std::string& name) {
    const auto& headers = harness_->Facility<net::RestTransport>().DefaultHeaders();
    return headers.find(name) != headers.end();
  }

  // The declaration order matters. The route objects hold on to the backend and so must be built
  // after it and destroyed before it.
  local_backend::LoopbackBackend backend_{Options()};
  bool installed_ = InstallDefaults(backend_);
  local_backend::SessionRoutes routes_{backend_};
  local_backend::AuthRoutes accounts_{backend_, routes_};
  local_backend::IdentityRoutes identity_{backend_, {kProjectKey, kSandboxKey}};
  // Created in `UseBackend`, since it needs the engine. As the last member it is destroyed first,
  // so the HTTP client is gone before the backend it talks to.
  std::unique_ptr<platform::CurlHttp> curl_;
};

TEST_F(SessionTest, ANewPlayerAcceptsTheLegalTextsOnlyByItsButtonAndGetsTheFirstTutorial) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  EXPECT_TRUE(session.m_IsLoaded);
  SignIn(local_backend::AuthRoutes::NewPlayer(kUser));
  // With the token already there, the load started below does not have to wait for it, and the
  // popup is the only thing that can hold up its report.
  ASSERT_TRUE(Until([&] { return session.m_QXTokenReceived; }));

  Reports reports;
  // Started by hand and not with `Run`, which would wait for a report that comes only after the
  // accept button has been clicked.
  engine::StartTask(session, session.LoadPlayerDataAndLogin(reports.Callback()));
  ASSERT_TRUE(Until([&] { return ConfirmationShown(); }));
  const std::vector<local_backend::LoggedRequest> fetches = backend_.RequestsTo("GetPlayerData");
  ASSERT_EQ(fetches.size(), 1u);
  EXPECT_EQ(fetches[0].Header("FBT"), std::optional<std::string>(cloud_.accounts.CurrentIdToken(kUser)));
  for (const char* header : {"DeviceId", "OS", "Language"}) EXPECT_TRUE(fetches[0].Header(header)) << header;

  const engine::JournalEntry shown = harness_.GetJournal().Find("ui.popups", "show CONFIRMATION").back();
  EXPECT_EQ(shown.Field("title"), UpperCased(GameUtils::GetTranslation("POPUPS/TID_INFORMATION")));
  EXPECT_EQ(shown.Field("text"), GameUtils::GetTranslation("LOGIN/TID_ACCEPT_EULA_TOS"));
  EXPECT_EQ(shown.Field("subtext"), GameUtils::GetTranslation("LOGIN/TID_REQUIRED_TO_PLAY"));
  ui::PopupConfirmationHandler* popup = Confirmation();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(The(popup->m_ButtonCancel.Get()).ActiveSelf());  // no way out but the accept button

  // A background tap, the back key and a close by the manager: nothing.
  popup->OnBackgroundClicked();
  // The slot is not declared with the UI manager's own type, so a cast is needed to reach its back
  // key handling.
  if (auto* persistentUi = dynamic_cast<ui::PersistentUIManager*>(root_->m_PersistentUIManager.Get())) {
    persistentUi->OnBack();
  }
  Popups().CloseAllPopups();
  // The extra frames give a close or a request that was only queued time to show its effect before
  // the popup is declared still open.
  ASSERT_TRUE(harness_.Step(10));
  EXPECT_TRUE(ConfirmationShown());
  EXPECT_EQ(Count("users/self/legal"), 0u);
  EXPECT_FALSE(reports.Any());

  // The one way on: the click posts both acceptances in a single request, and only then does the
  // waiting load report.
  popup->ClickConfirm();
  ASSERT_TRUE(Until([&] { return reports.Any(); }));
  EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
  const std::vector<local_backend::LoggedRequest> legal = backend_.RequestsTo("users/self/legal");
  ASSERT_EQ(legal.size(), 1u);
  EXPECT_EQ(json::parse(legal[0].body), json({{"eulaAccepted", true}, {"privacyPolicyAccepted", true}}));
  // The device headers went with the player fetch only.
  for (const char* header : {"DeviceId", "OS", "Language"}) EXPECT_FALSE(legal[0].Header(header)) << header;
  EXPECT_EQ(
      The(dynamic_cast<shell_testing::StandInPurchases*>(root_->m_PurchaseManager.Get())).m_UserCountryCode.size(), 2u);

  // SUCCESS is reported before the game is entered, so the flag and the rewards request are waited
  // for and not checked at once.
  ASSERT_TRUE(Until([&] { return session.m_UserAuthenticated; }));
  ASSERT_TRUE(Until([&] { return Count("users/self/rewards") == 1; }));
  // The new player lacks the TUTO_01 flag of `Returning`, so the log-in starts a training ground
  // match and does not ask for the menus.
  EXPECT_EQ(harness_.GetJournal().Count("login", "first tutorial requested"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("matchmaking", "training ground match"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("login", "menus requested"), 0u);
  EXPECT_FALSE(session.m_HasLoggedOut);
  EXPECT_TRUE(GameUtils::IsUserAuthenticated());
}

TEST_F(SessionTest, TheLegalTextsAreAskedOnlyWhenTheAcceptedVersionIsNotTheServers) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  SignIn(Returning());
  struct Case {
    const char* accepted;
    const char* question;  // none: nothing asked
  };
  // The server's version is "1". An equal version asks nothing, "0" was accepted once but is
  // outdated and gets the text about a change, and an empty version was never accepted and gets
  // the first-time question.
  const Case cases[] = {
      {"1", nullptr},
      {"0", "LOGIN/TID_EULA_CHANGED_ACCEPT"},
      {"", "LOGIN/TID_ACCEPT_EULA_TOS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accepted);
    json player = Returning();
    player["m_EULAVersion"] = c.accepted;
    player["m_Id"] = kUser;
    // One sign-in serves all cases: only the stored player is replaced, and each run of the
    // sequence fetches it anew. The sequence does not enter the game, so it can be repeated in the
    // log-in scene.
    routes_.SetPlayer(kUser, player);
    const std::size_t shownBefore = harness_.GetJournal().Count("ui.popups", "show CONFIRMATION");
    Reports reports;
    engine::StartTask(session, session.GetPlayerDataAndValidate(reports.Callback()));
    // Waiting for either outcome keeps a wrong one from running into the time limit. If a popup
    // came up in the first case, `Last()` would be UNDEFINED and the check for SUCCESS would fail.
    ASSERT_TRUE(Until([&] { return reports.Any() || ConfirmationShown(); }));
    if (c.question == nullptr) {
      EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
      EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "show CONFIRMATION"), shownBefore);
      continue;
    }
    EXPECT_EQ(harness_.GetJournal().Find("ui.popups", "show CONFIRMATION").back().Field("text"),
              GameUtils::GetTranslation(c.question));
    Confirmation()->ClickConfirm();
    ASSERT_TRUE(Until([&] { return reports.Any(); }));
    EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
  }
}

TEST_F(SessionTest, NoPlayerIsFetchedBeforeTheFirstIdTokenAndMissingDataGoesOnAsSuccess) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  ASSERT_FALSE(session.m_QXTokenReceived);
  routes_.SetMissingData(kUser, true);
  Reports reports;
  engine::StartTask(session, session.LoadPlayerDataAndLogin(reports.Callback()));
  // Two hundred frames without a signed-in user must bring neither a request nor a report: the
  // sequence waits for the id token and does not fail for lack of it.
  ASSERT_TRUE(harness_.Step(200));
  EXPECT_EQ(Count("GetPlayerData"), 0u);
  EXPECT_FALSE(reports.Any());

  SignIn(Returning());
  // The sequence started before the sign-in goes on by itself once the token arrives. One fetch
  // and one report show that the wait neither repeated the request nor reported along the way.
  ASSERT_TRUE(Until([&] { return reports.Any(); }));
  EXPECT_EQ(Count("GetPlayerData"), 1u);
  ASSERT_EQ(reports.all.size(), 1u);
  EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
  ASSERT_TRUE(Until([&] { return session.m_UserAuthenticated; }));
  EXPECT_EQ(harness_.GetJournal().Count("login", "menus requested"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("login", "first tutorial requested"), 0u);
}

TEST_F(SessionTest, AFailedLoadLogsOutOfTheLogInSceneOnlyForAnswersThatAreNotRetried) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  SignIn(Returning());
  struct Case {
    const char* name;
    std::function<void()> setUp;
    BackendResponseCode reported;
    bool loggedOut;
  };
  // The order is fixed: the first case closes the validator and leaves the user signed in, and the
  // second reopens it and needs that user to be refused.
  const Case cases[] = {
      {"no connection", [&] { backend_.Close(BackendService::Validator); }, BackendResponseCode::CONNECTION_ERROR,
       false},
      {"banned",
       [&] {
         ASSERT_TRUE(backend_.Reopen(BackendService::Validator));
         routes_.SetBan(kUser, 0);
       },
       BackendResponseCode::USER_BANNED, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    // Set to the value that is not the default, so that the log-out leaves a trace: it puts
    // NORMAL_LOGIN back, while a failure that may be retried keeps this one.
    session.m_UserLoginType = Session::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
    Reports reports = Run(session, &Session::LoadPlayerDataAndLogin);
    // The failure is handed to the log-out after the callback has been called, so a few frames
    // pass before its effects are checked.
    ASSERT_TRUE(harness_.Step(3));
    EXPECT_EQ(reports.Last(), c.reported);
    EXPECT_FALSE(session.m_UserAuthenticated);
    EXPECT_EQ(session.m_UserLoginType == Session::LoginMode::NORMAL_LOGIN, c.loggedOut);
    EXPECT_EQ(net::CloudServices::Auth()->IsSignedInWithAccount(), !c.loggedOut);
  }
}

TEST_F(SessionTest, WithoutATournamentNoneIsRequestedAndTheNotificationListenerIsBoundBeforeSuccess) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  SignIn(Returning());
  net::DatabaseManager* database = &The(root_->m_DatabaseManager.Get());
  bool boundAtReport = false;
  Reports reports;
  engine::StartTask(session, session.GetPlayerDataAndValidate([&](BackendResponseCode code, const std::string& text) {
    // Read inside the callback, because a look after the wait would show only that the listener
    // was bound at some time, not that it was bound before the report.
    boundAtReport = static_cast<bool>(database->m_PlayerNotificationListener);
    reports.Callback()(code, text);
  }));
  ASSERT_TRUE(Until([&] { return reports.Any(); }));
  EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
  EXPECT_TRUE(boundAtReport);
  EXPECT_EQ(Count("tournaments/current/players/self"), 0u);
}

TEST_F(SessionTest, TheTutorialSessionCounterCountsOnlyARecentOfferBeforeTheTutorialsAreDone) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  SignIn(Returning());
  Reports loaded = Run(session, &Session::GetPlayerDataAndValidate);
  ASSERT_EQ(loaded.Last(), BackendResponseCode::SUCCESS);
  // The pointer stays good for all cases since no case loads the player again: `OnLogin` is called
  // directly on this one object, and only its flags change.
  Model::PlayerData* player = The(root_->m_BackendManager.Get()).m_Player.get();
  ASSERT_NE(player, nullptr);
  const std::string key = std::string(Session::kTutorialDatePrefix) + kUser;
  // The session's now is midnight, so two whole days back is midnight as well: 1767225600000 -
  // 172800000 = 1767052800000, which is 2025-12-30 00:00 UTC.
  const std::int64_t startOfDayTwoDaysBack = kSessionNowMs - 2 * 86400000;
  struct Case {
    const char* name;
    std::int64_t offeredMs;
    bool tutorialsDone;
    bool counted;
  };
  // Counted offers lie between the start of the day two days back and now. 36 hours ago is
  // 2025-12-30 12:00 and counts, one millisecond before that day's start does not, and neither
  // does an hour ahead. With the tutorials done even a recent offer is left alone.
  const Case cases[] = {
      {"an hour ago", kSessionNowMs - 3600000, false, true},
      {"a day and a half ago", kSessionNowMs - 36 * 3600000, false, true},
      {"in the future", kSessionNowMs + 3600000, false, false},
      {"before the start of the day two days back", startOfDayTwoDaysBack - 1, false, false},
      {"tutorials done", kSessionNowMs - 3600000, true, false},
  };
  engine::Prefs& prefs = harness_->GetPrefs();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags are built anew for each case, so TUTOS_COMPLETED does not carry over. TUTO_01
    // stays set to keep `OnLogin` from starting the first tutorial.
    player->m_AccountFlags =
        Model::WithFlag(Model::Mask(Model::AccountFlag::TUTO_01), Model::AccountFlag::TUTOS_COMPLETED, c.tutorialsDone);
    // The stored text is the offer's time in milliseconds, a space and the session count. A
    // counted session turns " 3" into " 4" and leaves the time as it was; otherwise the whole text
    // must stay unchanged.
    const std::string stored = std::to_string(c.offeredMs) + " 3";
    prefs.SetString(key, stored);
    const std::size_t events = harness_.GetJournal().Count("tracking", "IncrementSessionEvent 4_SessionsStarted");
    bool ended = false;
    // `OnLogin` takes no callback, so this small coroutine marks its end. Session and flag are
    // passed as parameters because references among the parameters are kept in the coroutine's
    // frame, while captures would sit in the lambda object, which is gone after this statement.
    engine::StartTask(session, [](Session& s, bool& done) -> engine::Task {
      co_await s.OnLogin();
      done = true;
    }(session, ended));
    ASSERT_TRUE(Until([&] { return ended; }));
    EXPECT_EQ(prefs.GetString(key), c.counted ? std::to_string(c.offeredMs) + " 4" : stored);
    EXPECT_EQ(harness_.GetJournal().Count("tracking", "IncrementSessionEvent 4_SessionsStarted"),
              events + (c.counted ? 1u : 0u));
  }
}

TEST_F(SessionTest, LogOutDropsTheSessionAndThePlayersState) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  SignIn(Returning());
  Reports reports = Run(session, &Session::LoadPlayerDataAndLogin);
  ASSERT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
  // The menus must have loaded before the log-out, so that the log-in is complete and no scene
  // load of its own is still under way.
  ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") == 1; }));
  ASSERT_TRUE(session.m_UserAuthenticated);
  net::DatabaseManager* database = &The(root_->m_DatabaseManager.Get());
  net::BackendManager* backend = &The(root_->m_BackendManager.Get());
  ASSERT_TRUE(static_cast<bool>(database->m_PlayerNotificationListener));
  ASSERT_NE(backend->m_Player, nullptr);
  ASSERT_TRUE(HasDefaultHeader("FBT"));
  // From here on the test fills in state that the log-out has to drop, each piece with a value
  // that differs from the one expected afterwards. Without this the checks could pass on values
  // that were never set.
  session.m_UserLoginType = Session::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
  session.m_TolkToken = "tolk-token-of-the-player";
  The(dynamic_cast<shell_testing::StandInPurchases*>(root_->m_PurchaseManager.Get())).m_UserShopId = "shop-id";
  Popups().Show<ui::PopupGenericInfoHandler>(ui::PopupKind::GENERIC_INFO, "title", "text");
  const DialogueData::DialogueStep step;
  The(root_->Dialogue()).SetupDialogueStep(&step);
  // The start-up has already loaded the log-in scene, so only a count above this one proves that
  // the log-out loaded it again.
  const std::size_t sceneLoads = harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE");

  session.OnLogout();
  // No frame is stepped between the call and these checks: the state must be gone by the time
  // `OnLogout` returns. Only the scene change further down is given time.
  EXPECT_EQ(session.m_UserLoginType, Session::LoginMode::NORMAL_LOGIN);
  EXPECT_FALSE(net::CloudServices::Auth()->IsSignedInWithAccount());
  EXPECT_FALSE(session.m_QXTokenReceived);
  EXPECT_TRUE(session.m_HasLoggedOut);
  EXPECT_FALSE(HasDefaultHeader("FBT"));
  EXPECT_FALSE(Popups().IsAnyPopupShown());
  EXPECT_EQ(The(root_->Dialogue()).CurrentStep(), nullptr) << "the tutorial dialogue is cleared";
  EXPECT_FALSE(session.m_UserAuthenticated);
  EXPECT_TRUE(session.m_TolkToken.empty());
  EXPECT_FALSE(static_cast<bool>(database->m_PlayerNotificationListener));
  EXPECT_EQ(backend->m_Player, nullptr);
  EXPECT_EQ(backend->m_TournamentPlayer, nullptr);
  EXPECT_TRUE(The(dynamic_cast<shell_testing::StandInPurchases*>(root_->m_PurchaseManager.Get())).m_UserShopId.empty());
  EXPECT_TRUE(
      The(dynamic_cast<shell_testing::StandInPurchases*>(root_->m_PurchaseManager.Get())).m_UserCountryCode.empty());
  const bool loginLoaded =
      Until([&] { return harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE") > sceneLoads; });
  if (!loginLoaded) harness_.GetJournal().Print(std::cerr);
  ASSERT_TRUE(loginLoaded);
  EXPECT_FALSE(GameUtils::IsUserAuthenticated());

  // Without a header or a signed-in user it still works.
  session.OnLogout();
  EXPECT_FALSE(HasDefaultHeader("FBT"));
  EXPECT_TRUE(session.m_HasLoggedOut);
}

TEST_F(SessionTest, LoggingInAndOutShowTheLoadingScreenUntilTheirSceneHasLoaded) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  SignIn(Returning());
  engine::Engine& engine = harness_.GetEngine();
  struct Flow {
    const char* name;
    std::function<void()> start;
    const char* loadedLine;
  };
  // The log-in comes first because the log-out needs a player who is in the game.
  const Flow flows[] = {
      {"log-in",
       [&] {
         engine::StartTask(session, session.LoadPlayerDataAndLogin([](BackendResponseCode, const std::string&) {}));
       },
       "loaded MENUS"},
      {"log-out", [&] { session.OnLogout(); }, "loaded LOGIN_SCENE"},
  };
  for (const Flow& flow : flows) {
    SCOPED_TRACE(flow.name);
    // The screen left over from the start-up or the previous flow has to be gone first. Otherwise
    // the wait for the screen to appear would pass at once without the new flow having shown it.
    ASSERT_TRUE(Until([&] { return !ui_testing::LoadingScreenShown(engine); }));
    const std::size_t loads = harness_.GetJournal().Count("scene", flow.loadedLine);
    flow.start();
    ASSERT_TRUE(Until([&] { return ui_testing::LoadingScreenShown(engine); }));
    EXPECT_TRUE(ui_testing::InputHardBlocked(engine));
    // Both conditions are needed: the count shows that this flow's scene has loaded, and the
    // screen must have gone away as well.
    ASSERT_TRUE(Until([&] {
      return harness_.GetJournal().Count("scene", flow.loadedLine) > loads && !ui_testing::LoadingScreenShown(engine);
    }));
    EXPECT_FALSE(ui_testing::InputHardBlocked(engine));
  }
}

TEST_F(SessionTest, AReferralCodeIsKeptOnceAndSentAfterEveryLogIn) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  // The attribution client's referrals reach the deep-link handler through
  // the session; the first code wins.
  services_->attribution.RaiseReferral("a&b=c");
  services_->attribution.RaiseReferral("second");
  ASSERT_TRUE(Until([&] { return !harness_->GetPrefs().GetString(Session::kReferralKey).empty(); }));
  // The wait above ends as soon as any code is stored. Five more frames would let the second
  // referral overwrite it, if it could.
  ASSERT_TRUE(harness_.Step(5));
  EXPECT_EQ(harness_->GetPrefs().GetString(Session::kReferralKey), "a&b=c");

  SignIn(Returning());
  // Two log-ins without a log-out between them: the second request proves that sending the code
  // does not remove it from the preferences.
  for (int login = 1; login <= 2; ++login) {
    SCOPED_TRACE(login);
    Reports reports = Run(session, &Session::LoadPlayerDataAndLogin);
    ASSERT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
    ASSERT_TRUE(Until([&] { return Count("users/self/referral-code") == static_cast<std::size_t>(login); }));
    const local_backend::LoggedRequest sent = backend_.RequestsTo("users/self/referral-code").back();
    EXPECT_EQ(sent.method, "PUT");
    // The code contains "&" and "=" on purpose. Unescaped, "a&b=c" would break into
    // `referralCode=a` and a second parameter `b=c`; escaped it stays one value, `a%26b%3Dc`.
    EXPECT_NE(sent.target.find("referralCode=a%26b%3Dc"), std::string::npos) << sent.target;
    ASSERT_TRUE(
        Until([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") == static_cast<std::size_t>(login); }));
  }
}

TEST_F(SessionTest, TheBuildSwitchesAndAGuestsCloudSessionEndWithTheRun) {
  static_assert(!Session::IsWeb3Build);
  static_assert(Session::IsVisibleWeb3Build);
  ASSERT_TRUE(installed_);
  StartToLogin();
  const Authentication* core = SlotsOf(harness_.GetEngine()).authentication.Get();
  ASSERT_NE(core, nullptr);
  EXPECT_FALSE(core->IsWeb3Build());
  EXPECT_FALSE(core->IsUserAuthenticated());

  const net::CloudUserTask anonymous = net::CloudServices::Auth()->SignInAnonymously();
  ASSERT_TRUE(Until([&] { return anonymous.IsDone(); }));
  ASSERT_TRUE(anonymous.Succeeded());
  const char* app = platform::FakeCloudClient::kDefaultAppName;
  // The remembered sign-in has to exist at this point, or its absence after the root is destroyed
  // would prove nothing.
  ASSERT_TRUE(cloud_.accounts.RememberedSignIn(app).has_value());
  harness_->DestroyNow(root_->GetObject());
  // Set to null because the object is gone; the fixture's destructor would otherwise destroy it a
  // second time.
  root_ = nullptr;
  EXPECT_FALSE(cloud_.accounts.RememberedSignIn(app).has_value());
  EXPECT_EQ(SlotsOf(harness_.GetEngine()).authentication.Get(), nullptr);
}

// A player in the account popup: loaded and authenticated, the log-in
// controller there for its Tolk steps.
class TolkLinkTest : public SessionTest {
 protected:
  Session& LoadedGuest(const std::string& acceptedLicence) {
    Session& session = StartToLogin();
    SignIn(Returning());
    Reports loaded = Run(session, &Session::GetPlayerDataAndValidate);
    EXPECT_EQ(loaded.Last(), BackendResponseCode::SUCCESS);
    // Only the client's loaded player is changed, after the check has passed with "1". That way
    // the load itself asks nothing, and the link sees the version the test wants.
    The(root_->m_BackendManager.Get()).m_Player->m_EULAVersion = acceptedLicence;
    // Set by hand instead of running `OnLogin`, which would leave the log-in scene and with it the
    // controller that the Tolk steps use.
    session.m_UserAuthenticated = true;
    return session;
  }
  void LinkWithoutProgress(const std::string& acceptedLicence, const std::string& tolkUser, bool asked);
  std::string CurrentCloudUser() {
    const std::shared_ptr<net::ICloudUser> user = net::CloudServices::Auth()->GetCurrentUser();
    return user != nullptr ? user->GetUserId() : std::string();
  }
};

TEST_F(TolkLinkTest, ATolkAccountWithProgressIsLoggedInAndNeverLinkedAndLogOutForgetsItsToken) {
  ASSERT_TRUE(installed_);
  Session& session = LoadedGuest("1");
  const std::string alice = accounts_.SetTolkPlayer("alice", Returning());
  WriteNotifications(alice);
  // Settles in advance as whom the browser log-in ends, so the sequence gets through without a
  // real page.
  identity_.CompleteAttemptAs("alice");

  Reports reports;
  engine::StartTask(session, session.CompleteLoginOrLinkTolk(reports.Callback()));
  ASSERT_TRUE(Until([&] { return reports.Any(); }));
  EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS) << reports.all.back().second;
  EXPECT_EQ(CurrentCloudUser(), alice);
  EXPECT_EQ(Count("auth/tolk/link"), 0u);
  EXPECT_TRUE(accounts_.Links(kUser).empty());
  EXPECT_EQ(session.m_TolkToken, identity_.TolkTokenOf("alice"));
  EXPECT_TRUE(The(session.oAuthManager.Get()).HasAuthToken());

  session.OnLogout();
  EXPECT_TRUE(session.m_TolkToken.empty());
  EXPECT_FALSE(The(session.oAuthManager.Get()).HasAuthToken());
}

// A Tolk log-in whose account has accepted an older licence, in one mode.
class TolkLicenceTest : public TolkLinkTest, public ::testing::WithParamInterface<Session::AuthMode> {};

TEST_P(TolkLicenceTest, TheChangedLicenceIsAskedWithTheLoadingScreenDown) {
  ASSERT_TRUE(installed_);
  Session& session = LoadedGuest("1");
  engine::Engine& engine = harness_.GetEngine();
  session.SetMode(GetParam());
  // The guest accepted "1" and only the Tolk account has "0", so the question can come only from
  // the licence of the account being logged in.
  json player = Returning();
  player["m_EULAVersion"] = "0";
  WriteNotifications(accounts_.SetTolkPlayer("gwen", player));
  identity_.CompleteAttemptAs("gwen");
  const std::size_t menus = harness_.GetJournal().Count("scene", "loaded MENUS");
  Reports reports;
  engine::StartTask(session, session.CompleteLoginOrLinkTolk(reports.Callback()));
  // The text is compared too, since a confirmation that asks something else would also count as
  // shown.
  ASSERT_TRUE(Until([&] {
    return ConfirmationShown() &&
           Confirmation()->ShownTexts().text == GameUtils::GetTranslation("LOGIN/TID_EULA_CHANGED_ACCEPT");
  }));
  // The screen must be down and input free while the question is open; with input blocked the
  // player could not reach the accept button and the log-in would never go on.
  EXPECT_FALSE(ui_testing::LoadingScreenShown(engine));
  EXPECT_FALSE(ui_testing::InputHardBlocked(engine));
  Confirmation()->ClickConfirm();
  ASSERT_TRUE(Until([&] { return reports.Any(); }));
  EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS) << reports.all.back().second;
  // The log-in goes on behind the screen until the menus are up.
  EXPECT_TRUE(ui_testing::LoadingScreenShown(engine));
  ASSERT_TRUE(Until([&] {
    return harness_.GetJournal().Count("scene", "loaded MENUS") > menus && !ui_testing::LoadingScreenShown(engine);
  }));
  EXPECT_FALSE(ui_testing::InputHardBlocked(engine));
}

// Every mode runs as a test of its own with a fresh fixture, and the expectations are the same for
// all four.
INSTANTIATE_TEST_SUITE_P(Modes, TolkLicenceTest,
                         ::testing::Values(Session::AuthMode::DEFAULT, Session::AuthMode::CONSOLE,
                                           Session::AuthMode::MOBILE, Session::AuthMode::LAUNCHER));

// The current account linked to a Tolk account without a game account;
// the licence asked first when the player's is not the server's ("1").
void TolkLinkTest::LinkWithoutProgress(const std::string& acceptedLicence, const std::string& tolkUser, bool asked) {
  Session& session = LoadedGuest(acceptedLicence);
  // No player is stored for this Tolk user, and that is what makes the sequence offer a link
  // instead of logging in.
  identity_.CompleteAttemptAs(tolkUser);
  const std::size_t legalBefore = Count("users/self/legal");
  Reports reports;
  engine::StartTask(session, session.CompleteLoginOrLinkTolk(reports.Callback()));
  if (asked) {
    ASSERT_TRUE(Until([&] {
      return ConfirmationShown() &&
             Confirmation()->ShownTexts().text == GameUtils::GetTranslation("LOGIN/TID_LINK_PROGRESS_TO_TOLKID");
    }));
    EXPECT_FALSE(reports.Any());
    Confirmation()->ClickConfirm();
  }
  ASSERT_TRUE(Until([&] { return reports.Any(); }));
  EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS_LINK);
  // The licence is posted once if it was asked and not at all otherwise; the count taken before
  // the sequence leaves out earlier posts.
  EXPECT_EQ(Count("users/self/legal"), legalBefore + (asked ? 1u : 0u));
  EXPECT_EQ(accounts_.Links(kUser).count("tolk"), 1u);
  // Linking keeps the guest's own cloud account, unlike the log-in with progress, where the
  // current user becomes the Tolk account's.
  EXPECT_EQ(CurrentCloudUser(), kUser);
}

TEST_F(TolkLinkTest, WithoutProgressAnOlderLicenceIsAcceptedFirstThenTheAccountIsLinked) {
  ASSERT_TRUE(installed_);
  LinkWithoutProgress("0", "bob", true);
}

TEST_F(TolkLinkTest, WithoutProgressAndTheCurrentLicenceTheAccountIsLinkedAtOnce) {
  ASSERT_TRUE(installed_);
  LinkWithoutProgress("1", "carol", false);
}

TEST_F(TolkLinkTest, TheLauncherStepsSignInWithoutLoadingAndOfferNoLink) {
  ASSERT_TRUE(installed_);
  Session& session = LoadedGuest("1");
  struct Case {
    const char* tolkUser;
    bool hasProgress;
    BackendResponseCode reported;
  };
  // "dave" has to come first: his attempt must leave `kUser` signed in, while that of "erin"
  // replaces the cloud user, after which the check for `kUser` could not hold.
  const Case cases[] = {{"dave", false, BackendResponseCode::USER_NOT_FOUND},
                        {"erin", true, BackendResponseCode::UNDEFINED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tolkUser);
    const std::string uid = c.hasProgress ? accounts_.SetTolkPlayer(c.tolkUser, Returning()) : std::string();
    identity_.CompleteAttemptAs(c.tolkUser);
    const std::size_t fetches = Count("GetPlayerData");
    Reports reports;
    engine::StartTask(session, session.CompleteLoginTolkAndLinkLauncher("launcher-token", reports.Callback()));
    ASSERT_TRUE(Until([&] { return reports.Any(); }));
    // A few frames after the report, so that a player fetch or a link request sent late would
    // still be counted.
    ASSERT_TRUE(harness_.Step(3));
    // For "erin" the expected code is the one `Last()` also gives for an empty list; the wait for
    // `Any()` above makes sure that it was really reported.
    EXPECT_EQ(reports.Last(), c.reported);
    EXPECT_EQ(reports.all.back().second,
              c.hasProgress ? std::string() : GameUtils::GetTranslation("ERROR/TID_TOLK_ID_HAS_NO_PROGRESS"));
    EXPECT_EQ(Count("GetPlayerData"), fetches);
    EXPECT_EQ(Count("auth/tolk/link"), 0u);
    EXPECT_EQ(CurrentCloudUser(), c.hasProgress ? uid : std::string(kUser));
  }
}

TEST_F(SessionTest, TheEmailCountsAsVerifiedWhenThereIsNone) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  SignIn(Returning());
  struct Case {
    const char* email;
    bool verified;
    bool expected;
  };
  // Without an e-mail the answer is true although the flag is false, since there is nothing to
  // verify. With an address the flag alone decides.
  const Case cases[] = {{"", false, true}, {"a@b.test", false, false}, {"a@b.test", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    ASSERT_TRUE(cloud_.accounts.SetProfile(kUser, c.email, c.verified));
    bool refreshed = false;
    engine::StartTask(session, [](Session& s, bool& done) -> engine::Task {
      // The profile was changed on the cloud's side only, so the user has to be reloaded before
      // `IsEmailVerified` can be expected to show it. `RefreshUser` takes no callback, hence the
      // flag set after it.
      co_await s.RefreshUser();
      done = true;
    }(session, refreshed));
    ASSERT_TRUE(Until([&] { return refreshed; }));
    EXPECT_EQ(session.IsEmailVerified(), c.expected);
  }
}

}  // namespace
}  // namespace account
