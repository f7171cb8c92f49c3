// `MenusFixture`: a signed-in player on the menus, over real HTTP against the
// local backend (game backend and identity platform, its hook
// completing the browser attempt as a given Tolk user), the cloud stand-in
// in the same process. The whole start-up with the UI's and the accounts
// layer's own registrations runs to the log-in scene, the home screen is the
// stand-in, a player is loaded, and a `ScreenDriver` presses the screens'
// controls frame by frame.
#pragma once

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/oauth/oauth_config.h"
#include "account/session/persistent_auth_manager.h"
#include "account/testing/client_registration.h"
#include "backend/auth_routes.h"
#include "backend/identity_routes.h"
#include "backend/loopback_backend.h"
#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "core/settings/client_settings.h"
#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/cloud/cloud_services.h"
#include "net/session/session_access.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/rest_fixture.h"
#include "platform/http/curl_http.h"
#include "platform/testing/journal_checks.h"
#include "platform/testing/real_time_wait.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/home_stand_ins.h"
#include "ui/testing/loading_screen_probe.h"
#include "ui/testing/screen_driver.h"
#include "ui/toolkit/toolkit_slots.h"

namespace account_testing {

class MenusFixture : public shell_testing::StartupTest {
 protected:
  // 2026-01-01 00:00 UTC, the backend's clock.
  static constexpr std::int64_t kNowMs = 1767225600000;
  static constexpr const char* kGuest = "uid-guest";
  static constexpr const char* kProjectId = "prodKEY-identity-0123456789";

  MenusFixture() {
    routes_.RequireIdTokens();
    engine::Engine& engine = harness_.GetEngine();
    auto& settings = engine.Facility<core::ClientSettings>();
    net_testing::ConfigureHosts(settings, backend_);
    settings.Override(account::OAuthConfig::kProjectIdKey, kProjectId);
    settings.Override(account::OAuthConfig::kSandboxProjectIdKey, "sandboxKEY-identity-0123456789");
    identity_ =
        std::make_unique<local_backend::IdentityRoutes>(backend_, local_backend::IdentityKeys::FromSettings(settings));
    accounts_.SetTolkTokenCheck([this](std::string_view token) { return identity_->UserOfToken(std::string(token)); });
    curl_ = std::make_unique<platform::CurlHttp>(engine);
    net_testing::RouteRestThrough(engine, *curl_);
  }
  ~MenusFixture() override {
    EXPECT_EQ(platform::test_support::ThreadErrors(harness_.GetJournal()), 0u);
    if (ui::ToolkitSlots* slots = ui::CurrentToolkitSlots()) slots->menus.Clear();
    if (root_ != nullptr) harness_->DestroyNow(root_->GetObject());
    root_ = nullptr;
  }

  static local_backend::LoopbackBackendOptions Options(platform::FakeCloud& cloud) {
    local_backend::LoopbackBackendOptions options;
    options.cloud = &cloud;
    options.nowMs = [] { return kNowMs; };
    return options;
  }
  static bool InstallDefaults(local_backend::LoopbackBackend& backend) {
    local_backend::InstallSessionRoutes(backend);
    return local_backend::WriteServerConfig(backend);
  }

  // The start-up with the client's own registrations, to the log-in scene;
  // the home screen is the stand-in. `registerMore` runs after them, as a
  // higher layer's registration does (its persistent popups load then).
  account::PersistentAuthManager& StartToLogin(
      const std::function<void(shell::PersistentManagers&)>& registerMore = {}) {
    shell::PersistentManagers& root = Start([&registerMore](shell::PersistentManagers& registered) {
      RegisterThroughAccountsOverLocalHosts(registered);
      if (registerMore) registerMore(registered);
    });
    const bool reached = Until([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    if (!reached) harness_.GetJournal().Print(std::cerr);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(ui_testing::StepPastTheSplash(harness_));
    home_.skullBar.playerSkulls = 12;
    home_.hasPlayerELO = true;
    menus_.home = &home_;
    engine::testing::The(ui::CurrentToolkitSlots()).menus.Fill(menus_);
    return engine::testing::The(account::PersistentAuthManager::Current());
  }

  // Frames back to back while the sockets and the cloud's workers answer.
  bool Until(const std::function<bool()>& done) {
    return platform::test_support::StepUntilReal(harness_, done, std::chrono::seconds(30));
  }

  // A player past the first tutorial whose licence is the server's; a Tolk
  // id makes it a Tolk account.
  static nlohmann::json Returning(const std::string& tolkId = {}) {
    nlohmann::json player = {{"m_EULAVersion", "1"},
                             {"m_AccountFlags", Model::Mask(Model::AccountFlag::TUTO_01)},
                             {"m_Username", "Brannoc"},
                             {"m_Level", 7},
                             {"m_Experience", 1000}};  // the sample table's level 7 runs from 975 to 1225
    if (!tolkId.empty()) player["m_TolkId"] = tolkId;
    return player;
  }

  // The user signed in to the cloud and loaded, staying on the log-in
  // scene (whose controller runs the Tolk sequences).
  void LoadPlayer(nlohmann::json player, const std::string& uid = kGuest) {
    player["m_Id"] = uid;
    routes_.SetPlayer(uid, std::move(player));
    engine::Engine& engine = harness_.GetEngine();
    ASSERT_TRUE(cloud_.documents
                    .Set(local_backend::NotificationPath(BackendTarget::PROD, uid),
                         local_backend::DefaultNotificationDocument(engine.GetDevice().deviceId,
                                                                    shell::PersistentManagers::BUILD))
                    .Ok());
    const net::CloudUserTask signIn =
        net::CloudServices::Auth()->SignInWithCustomToken(cloud_.accounts.IssueCustomToken(uid));
    ASSERT_TRUE(Until([&] { return signIn.IsDone(); }));
    ASSERT_TRUE(signIn.Succeeded()) << signIn.Error();
    account::PersistentAuthManager& session = engine::testing::The(account::PersistentAuthManager::Current());
    auto code = std::make_shared<BackendResponseCode>(BackendResponseCode::UNDEFINED);
    engine::StartTask(session, session.GetPlayerDataAndValidate(
                                   [code](BackendResponseCode reported, const std::string&) { *code = reported; }));
    ASSERT_TRUE(Until([&] { return *code != BackendResponseCode::UNDEFINED; }));
    ASSERT_EQ(*code, BackendResponseCode::SUCCESS);
    ASSERT_NE(GameUtils::GetPlayerData(), nullptr);
  }

  ui::PopupsManager& Popups() { return engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine())); }

  local_backend::LoopbackBackend backend_{Options(cloud_)};
  bool installed_ = InstallDefaults(backend_);
  local_backend::SessionRoutes routes_{backend_};
  local_backend::AuthRoutes accounts_{backend_, routes_};
  std::unique_ptr<local_backend::IdentityRoutes> identity_;
  std::unique_ptr<platform::CurlHttp> curl_;
  ui_testing::StandInHomeScreen home_;
  ui_testing::StandInMenus menus_;
  ui_testing::ScreenDriver driver_{harness_};
};

}  // namespace account_testing
