// The persistent session over real HTTP against the local test backend, the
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
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/register_managers.h"
#include "account/session/persistent_auth_manager.h"
#include "core/settings/client_settings.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/rest/rest_client_helper.h"
#include "net/rest/rest_transport.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/testing/rest_fixture.h"
#include "platform/http/curl_http.h"
#include "platform/testing/journal_checks.h"
#include "shell/placeholders/placeholder_managers.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "testing/backend/auth_routes.h"
#include "testing/backend/session_defaults.h"
#include "testing/backend/session_routes.h"
#include "testing/backend/test_backend.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popups_manager.h"
#include "ui/register_managers.h"

namespace account {
namespace {

using local_backend::BackendService;
using nlohmann::json;
using Session = PersistentAuthManager;

// 2026-01-01 00:00 UTC, the backend's clock.
constexpr std::int64_t kNowMs = 1767225600000;
constexpr const char* kUser = "uid-session";

bool InstallDefaults(local_backend::TestBackend& backend) {
  local_backend::InstallSessionRoutes(backend);
  return local_backend::WriteServerConfig(backend);
}

std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// What a sequence reported, in order.
struct Reports {
  std::vector<std::pair<BackendResponseCode, std::string>> all;
  LoginResultCallback Callback() {
    return [this](BackendResponseCode code, const std::string& text) { all.emplace_back(code, text); };
  }
  bool Any() const { return !all.empty(); }
  BackendResponseCode Last() const { return all.empty() ? BackendResponseCode::UNDEFINED : all.back().first; }
};

template <class T>
T& Must(T* pointer) {
  if (pointer == nullptr) throw std::logic_error("missing manager");
  return *pointer;
}

class SessionTest : public shell_testing::StartupTest {
 protected:
  SessionTest() {
    routes_.RequireIdTokens();
    UseBackend();
  }
  ~SessionTest() override {
    EXPECT_EQ(platform::test_support::ThreadErrors(harness_.GetJournal()), 0u);
    // The root says goodbye to the backend as it goes: while this fixture's
    // client and backend are still there.
    if (root_ != nullptr) harness_->DestroyNow(root_->GetObject());
    root_ = nullptr;
  }

  local_backend::TestBackendOptions Options() {
    local_backend::TestBackendOptions options;
    options.cloud = &cloud_;
    options.nowMs = [] { return kNowMs; };
    return options;
  }
  void UseBackend() {
    engine::Engine& engine = harness_.GetEngine();
    auto host = [this](BackendService service) { return "127.0.0.1:" + std::to_string(backend_.Port(service)); };
    net_testing::ConfigureHosts(engine.Facility<core::ClientSettings>(), host(BackendService::Validator),
                                host(BackendService::Matchmaker), host(BackendService::Identity));
    curl_ = std::make_unique<platform::CurlHttp>(engine);
    net::RestTransport& transport = engine.Facility<net::RestTransport>();
    transport.UseClient(*curl_);
    platform::CurlHttp* curl = curl_.get();
    transport.UseClientMaker([curl] { return std::shared_ptr<platform::Http>(curl, [](platform::Http*) {}); });
  }

  // The start-up with the real managers, to the log-in scene.
  Session& StartToLogin() {
    shell::PersistentManagers& root = Start([](shell::PersistentManagers& r) {
      ui::RegisterManagers(r);
      RegisterManagers(r);
      net::BackendManager& backend = Must(r.m_BackendManager.Get());
      backend.m_LocalHostTestValidator = true;
      backend.m_LocalHostTestMatchMaker = true;
      backend.m_LocalHostTestTolkID = true;
    });
    const bool reached = Until([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    if (!reached) harness_.GetJournal().Print(std::cerr);
    EXPECT_TRUE(reached);
    Session* session = Session::Current();
    if (session == nullptr) throw std::logic_error("no persistent session");
    return *session;
  }

  // Frames until `done`, the network given real time; false after 30 s.
  bool Until(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end || !harness_.Step()) return done();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // The user signed in to the cloud with a stored player and its
  // notification document; the id token reaches the session by itself.
  void SignIn(json player, const std::string& uid = kUser) {
    player["m_Id"] = uid;
    routes_.SetPlayer(uid, std::move(player));
    engine::Engine& engine = harness_.GetEngine();
    ASSERT_TRUE(cloud_.documents
                    .Set(local_backend::NotificationPath(BackendTarget::PROD, uid),
                         local_backend::DefaultNotificationDocument(engine.GetDevice().deviceId,
                                                                    shell::PersistentManagers::BUILD))
                    .Ok());
    net::ICloudAuthService* auth = net::CloudServices::Auth();
    ASSERT_NE(auth, nullptr);
    const net::CloudUserTask signIn = auth->SignInWithCustomToken(cloud_.accounts.IssueCustomToken(uid));
    ASSERT_TRUE(Until([&] { return signIn.IsDone(); }));
    ASSERT_TRUE(signIn.Succeeded()) << signIn.Error();
  }
  // A player past the first tutorial whose licence is the server's.
  static json Returning() {
    return {{"m_EULAVersion", "1"}, {"m_AccountFlags", Model::Mask(Model::AccountFlag::TUTO_01)}};
  }

  Reports Run(Session& session, engine::Task (Session::*sequence)(LoginResultCallback)) {
    Reports reports;
    engine::StartTask(session, (session.*sequence)(reports.Callback()));
    EXPECT_TRUE(Until([&] { return reports.Any(); }));
    return reports;
  }

  PopupsManager& Popups() { return Must(PopupsManager::Find(harness_.GetEngine())); }
  PopupConfirmationHandler* Confirmation() {
    engine::Object* popup = Popups().GetPopupByType(PopupKind::CONFIRMATION);
    return popup != nullptr ? popup->Get<PopupConfirmationHandler>() : nullptr;
  }
  bool ConfirmationShown() { return Popups().IsPopupShown(PopupKind::CONFIRMATION); }
  std::size_t Count(const std::string& route) { return backend_.RequestsTo(route).size(); }
  bool HasDefaultHeader(const std::string& name) {
    const auto& headers = harness_->Facility<net::RestTransport>().DefaultHeaders();
    return headers.find(name) != headers.end();
  }

  local_backend::TestBackend backend_{Options()};
  bool installed_ = InstallDefaults(backend_);
  local_backend::SessionRoutes routes_{backend_};
  local_backend::AuthRoutes accounts_{backend_, routes_};
  std::unique_ptr<platform::CurlHttp> curl_;
};

TEST_F(SessionTest, ANewPlayerAcceptsTheLegalTextsOnlyByItsButtonAndGetsTheFirstTutorial) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  EXPECT_TRUE(session.m_IsLoaded);
  SignIn(local_backend::AuthRoutes::NewPlayer(kUser));
  ASSERT_TRUE(Until([&] { return session.m_QXTokenReceived; }));

  Reports reports;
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
  PopupConfirmationHandler* popup = Confirmation();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Must(popup->m_ButtonCancel.Get()).ActiveSelf());  // no way out but the accept button

  // A background tap, the back key and a close by the manager: nothing.
  popup->OnBackgroundClicked();
  if (auto* persistentUi = dynamic_cast<PersistentUIManager*>(root_->m_PersistentUIManager.Get())) {
    persistentUi->OnBack();
  }
  Popups().CloseAllPopups();
  ASSERT_TRUE(harness_.Step(10));
  EXPECT_TRUE(ConfirmationShown());
  EXPECT_EQ(Count("users/self/legal"), 0u);
  EXPECT_FALSE(reports.Any());

  popup->ClickConfirm();
  ASSERT_TRUE(Until([&] { return reports.Any(); }));
  EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
  const std::vector<local_backend::LoggedRequest> legal = backend_.RequestsTo("users/self/legal");
  ASSERT_EQ(legal.size(), 1u);
  EXPECT_EQ(json::parse(legal[0].body), json({{"eulaAccepted", true}, {"privacyPolicyAccepted", true}}));
  // The device headers went with the player fetch only.
  for (const char* header : {"DeviceId", "OS", "Language"}) EXPECT_FALSE(legal[0].Header(header)) << header;
  EXPECT_EQ(session.m_UserCountryCode.size(), 2u);

  ASSERT_TRUE(Until([&] { return session.m_UserAuthenticated; }));
  ASSERT_TRUE(Until([&] { return Count("users/self/rewards") == 1; }));
  EXPECT_EQ(harness_.GetJournal().Count("login", "first tutorial requested"), 1u);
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
    routes_.SetPlayer(kUser, player);
    const std::size_t shownBefore = harness_.GetJournal().Count("ui.popups", "show CONFIRMATION");
    Reports reports;
    engine::StartTask(session, session.GetPlayerDataAndValidate(reports.Callback()));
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
  ASSERT_TRUE(harness_.Step(200));
  EXPECT_EQ(Count("GetPlayerData"), 0u);
  EXPECT_FALSE(reports.Any());

  SignIn(Returning());
  ASSERT_TRUE(Until([&] { return reports.Any(); }));
  EXPECT_EQ(Count("GetPlayerData"), 1u);
  ASSERT_EQ(reports.all.size(), 1u);
  EXPECT_EQ(reports.Last(), BackendResponseCode::SUCCESS);
  ASSERT_TRUE(Until([&] { return session.m_UserAuthenticated; }));
  EXPECT_EQ(harness_.GetJournal().Count("login", "menus requested"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("login", "first tutorial requested"), 0u);
}

TEST_F(SessionTest, WithoutATournamentNoneIsRequestedAndTheNotificationListenerIsBoundBeforeSuccess) {
  ASSERT_TRUE(installed_);
  Session& session = StartToLogin();
  SignIn(Returning());
  net::DatabaseManager* database = &Must(root_->m_DatabaseManager.Get());
  bool boundAtReport = false;
  Reports reports;
  engine::StartTask(session, session.GetPlayerDataAndValidate([&](BackendResponseCode code, const std::string& text) {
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
  Model::PlayerData* player = Must(root_->m_BackendManager.Get()).m_Player.get();
  ASSERT_NE(player, nullptr);
  const std::string key = std::string(Session::kTutorialDatePrefix) + kUser;
  const std::int64_t startOfDayTwoDaysBack = kNowMs - 2 * 86400000;
  struct Case {
    const char* name;
    std::int64_t offeredMs;
    bool tutorialsDone;
    bool counted;
  };
  const Case cases[] = {
      {"an hour ago", kNowMs - 3600000, false, true},
      {"a day and a half ago", kNowMs - 36 * 3600000, false, true},
      {"in the future", kNowMs + 3600000, false, false},
      {"before the start of the day two days back", startOfDayTwoDaysBack - 1, false, false},
      {"tutorials done", kNowMs - 3600000, true, false},
  };
  engine::Prefs& prefs = harness_->GetPrefs();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->m_AccountFlags =
        Model::WithFlag(Model::Mask(Model::AccountFlag::TUTO_01), Model::AccountFlag::TUTOS_COMPLETED, c.tutorialsDone);
    const std::string stored = std::to_string(c.offeredMs) + " 3";
    prefs.SetString(key, stored);
    const std::size_t events = harness_.GetJournal().Count("tracking", "IncrementSessionEvent 4_SessionsStarted");
    bool ended = false;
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
  ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") == 1; }));
  ASSERT_TRUE(session.m_UserAuthenticated);
  net::DatabaseManager* database = &Must(root_->m_DatabaseManager.Get());
  net::BackendManager* backend = &Must(root_->m_BackendManager.Get());
  ASSERT_TRUE(static_cast<bool>(database->m_PlayerNotificationListener));
  ASSERT_NE(backend->m_Player, nullptr);
  ASSERT_TRUE(HasDefaultHeader("FBT"));
  session.m_UserLoginType = Session::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
  session.m_TolkToken = "tolk-token-of-the-player";
  Must(root_->m_PurchaseManager.Get()).m_UserShopId = "shop-id";
  Popups().ShowPopupGenericInfo("title", "text");
  const std::size_t sceneLoads = harness_.GetJournal().Count("scene", "loaded LOGIN_SCENE");

  session.OnLogout();
  EXPECT_EQ(session.m_UserLoginType, Session::LoginMode::NORMAL_LOGIN);
  EXPECT_FALSE(net::CloudServices::Auth()->IsSignedInWithAccount());
  EXPECT_FALSE(session.m_QXTokenReceived);
  EXPECT_TRUE(session.m_HasLoggedOut);
  EXPECT_FALSE(HasDefaultHeader("FBT"));
  EXPECT_FALSE(Popups().IsAnyPopupShown());
  EXPECT_FALSE(session.m_UserAuthenticated);
  EXPECT_TRUE(session.m_TolkToken.empty());
  EXPECT_FALSE(static_cast<bool>(database->m_PlayerNotificationListener));
  EXPECT_EQ(backend->m_Player, nullptr);
  EXPECT_EQ(backend->m_TournamentPlayer, nullptr);
  EXPECT_TRUE(Must(root_->m_PurchaseManager.Get()).m_UserShopId.empty());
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

}  // namespace
}  // namespace account
