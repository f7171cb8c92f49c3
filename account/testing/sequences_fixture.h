// Test support for the log-in sequences: the local backend with its
// account routes on free loopback ports, the REST client on the real
// transport pointed at it, the cloud stand-in over the same in-memory cloud,
// the popups of the popup tests, an input manager, and a log-in scene
// object holding a `LoginManager` beside a stand-in of the persistent
// session. Frames are stepped on the fake clock until a condition holds
// (a wall-clock guard against a hang, no speed figure).
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "account/login/login_manager.h"
#include "account/login/login_session.h"
#include "account/register_login_flows.h"
#include "backend/auth_routes.h"
#include "backend/identity_routes.h"
#include "backend/loopback_backend.h"
#include "backend/session_routes.h"
#include "core/errors/backend_response_code.h"
#include "core/settings/client_settings.h"
#include "core/testing/recording_slots.h"
#include "core/text/translation.h"
#include "engine/assets/assets.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "net/cloud/cloud_services.h"
#include "net/session/platform_services.h"
#include "net/testing/local_backend_hosts.h"
#include "net/testing/rest_fixture.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/cloud/fake_cloud_auth.h"
#include "platform/fake_services.h"
#include "platform/http/curl_http.h"
#include "platform/testing/journal_checks.h"
#include "platform/testing/real_time_wait.h"
#include "shell/input/input_manager.h"
#include "ui/testing/popups_fixture.h"

namespace account_testing {

// One report of a sequence.
struct Reported {
  BackendResponseCode code;
  std::string text;
  friend bool operator==(const Reported&, const Reported&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Reported& r) {
  return out << "(" << static_cast<int>(r.code) << ", \"" << r.text << "\")";
}

inline std::string Translated(std::string_view term) { return GameUtils::GetTranslationOrTerm(term); }

// The persistent session as the sequences see it: flags held here, the
// cloud's id tokens relayed to SetToken as the real session's listener
// does, and a player load that only counts and answers `loadCode`.
class SessionStandIn : public engine::Component, public account::LoginSession {
 public:
  bool remembered = false;
  bool tokenReceived = false;
  std::string tolkToken;
  std::vector<std::string> tokens;
  int loads = 0;
  BackendResponseCode loadCode = BackendResponseCode::SUCCESS;
  engine::Ref<account::TolkOAuthManager> oauth;

  void OnCreate() override {
    if (net::ICloudAuthService* auth = net::CloudServices::Auth())
      auth->AddTokenListener(this, [this](const std::string& token) { SetToken(token); });
  }
  void OnDestroyed() override {
    if (net::ICloudAuthService* auth = net::CloudServices::Auth()) auth->RemoveTokenListener(this);
  }

  bool IsRememberCredentialsLogin() const override { return remembered; }
  void SetNormalLogin() override { remembered = false; }
  bool IsQXTokenReceived() const override { return tokenReceived; }
  void SetQXTokenReceived(bool received) override { tokenReceived = received; }
  void SetTolkToken(const std::string& token) override { tolkToken = token; }
  std::string GetTolkToken() const override { return tolkToken; }
  account::TolkOAuthManager* GetOAuthManager() const override { return oauth.Get(); }
  void SetToken(const std::string& idToken) override {
    tokens.push_back(idToken);
    tokenReceived = true;
  }
  engine::Task LoadPlayerDataAndLogin(account::LoginResultCallback callback) override {
    ++loads;
    co_await engine::NextFrame();
    if (callback) callback(loadCode, std::string());
  }
};

class SequencesTest : public ::testing::Test {
 protected:
  SequencesTest() {
    // The popups' layouts and the texts of the sample content, wherever
    // the test runs from (the catalogue is read at the first load).
    engine_.Facility<engine::Assets>().SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
    players_ = std::make_unique<local_backend::SessionRoutes>(backend_);
    accounts_ = std::make_unique<local_backend::AuthRoutes>(backend_, *players_);
    net_testing::ConfigureHosts(engine_.Facility<core::ClientSettings>(), backend_);
    target_.target = BackendTarget::PROD;
    target_.localValidator = true;
    target_.localMatchMaker = true;
    target_.localTolkId = true;
    net_testing::UseHttp(engine_, http_, target_);
    net::ServicesOf(engine_).Use(services_);
    net::CloudServices::CreateServices();
    net::CloudServices::Auth()->Initialize();

    popups_.ConfigureConfirmation();
    popups_.SetUp();
    input_ = &engine_.CreateObject("Input").Add<shell::InputManager>();

    engine::Object& scene = engine_.CreateObject("LoginManager");
    session_ = &scene.Add<SessionStandIn>();
    login_ = &scene.Add<account::LoginManager>(account::LoginManagerServicesFor(engine_));
    login_->m_Session.Fill(*session_);
  }

  // No answer was dropped for want of its owner, and no posted action
  // failed.
  void TearDown() override { EXPECT_EQ(harness_.GetJournal().Count("dispatcher"), 0u); }

  [[nodiscard]] bool Until(const std::function<bool()>& done) {
    return platform::test_support::StepUntilReal(harness_, done, std::chrono::seconds(30));
  }

  // Runs a sequence on the log-in controller to its end.
  [[nodiscard]] bool Run(engine::Task task) {
    const engine::TaskHandle handle = engine::StartTask(*login_, std::move(task));
    return Until([&handle] { return handle.IsDone(); });
  }

  account::LoginResultCallback Recorder() {
    return [this](BackendResponseCode code, const std::string& text) { reports_.push_back({code, text}); };
  }

  platform::FakeCloudAuth& FakeAuth() {
    return dynamic_cast<platform::FakeCloudAuth&>(net::CloudServices::App()->Auth());
  }

  // Signs the cloud stand-in in as that user, as a log-in earlier in the
  // run (or a remembered one) would have.
  void SignInAs(const std::string& userId) {
    const net::CloudUserTask task =
        net::CloudServices::Auth()->SignInWithCustomToken(cloud_.accounts.IssueCustomToken(userId));
    ASSERT_TRUE(Until([&task] { return task.IsDone(); }));
    ASSERT_TRUE(task.Succeeded());
    harness_.Step(3);
  }
  void SignInAnonymously() {
    const net::CloudUserTask task = net::CloudServices::Auth()->SignInAnonymously();
    ASSERT_TRUE(Until([&task] { return task.IsDone(); }));
    ASSERT_TRUE(task.Succeeded());
    harness_.Step(3);
  }

  std::size_t RequestsTo(const std::string& route) const { return backend_.RequestsTo(route).size(); }
  std::size_t ThreadErrors() const { return platform::test_support::ThreadErrors(harness_.GetJournal()); }

  platform::FakeCloud cloud_;
  // The routes go after the backend, which answers on its own threads until
  // it has stopped; the engine (with its HTTP client) goes before it.
  std::unique_ptr<local_backend::SessionRoutes> players_;
  std::unique_ptr<local_backend::AuthRoutes> accounts_;
  // Made by the tests that use the identity platform's log-in.
  std::unique_ptr<local_backend::IdentityRoutes> identity_;
  local_backend::LoopbackBackend backend_{[this] {
    local_backend::LoopbackBackendOptions options;
    options.cloud = &cloud_;
    return options;
  }()};
  popups_testing::PopupsFixture popups_;
  engine::Harness& harness_ = popups_.h;
  engine::Engine& engine_ = popups_.e;
  platform::FakeServices services_{engine_, cloud_};
  platform::CurlHttp http_{engine_};
  core_testing::RecordingBackendTarget target_;
  shell::InputManager* input_ = nullptr;
  SessionStandIn* session_ = nullptr;
  account::LoginManager* login_ = nullptr;
  std::vector<Reported> reports_;
};

}  // namespace account_testing
