// Test support for the desktop, launcher and console log-in screens: the
// sequences' fixture (local backend over real HTTP, cloud stand-in,
// popups, input manager, log-in controller with a session stand-in) with
// the identity platform on the backend's identity listener and the real
// OAuth client, a persistent session holding the log-in flags and mode,
// a private-data source answering from the test, and a screen built by its
// layout's builder on a canvas, wired as the log-in scene wires it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/login/login_flow_services.h"
#include "account/login/login_manager.h"
#include "account/oauth/oauth_config.h"
#include "account/oauth/register_oauth.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "account/register_login_flows.h"
#include "account/session/persistent_auth_manager.h"
#include "account/testing/sequences_fixture.h"
#include "backend/identity_routes.h"
#include "core/slots/manager_slots.h"
#include "core/slots/private_data_source.h"
#include "engine/core/device_profile.h"
#include "engine/ui/canvas.h"
#include "net/session/backend_manager.h"

namespace account_testing {

// The session stand-in whose log-in type is the persistent session's, as
// the program's session view reads it.
class FlowSessionStandIn : public SessionStandIn {
 public:
  bool IsRememberCredentialsLogin() const override {
    const account::PersistentAuthManager* session = account::PersistentAuthManager::Current();
    return session != nullptr &&
           session->m_UserLoginType == account::PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
  }
  void SetNormalLogin() override {
    if (account::PersistentAuthManager* session = account::PersistentAuthManager::Current())
      session->m_UserLoginType = account::PersistentAuthManager::LoginMode::NORMAL_LOGIN;
  }
};

// The backend session's private data as the test sets it; a request
// answers `code` (keeping `onRequest` data when SUCCESS).
class TestPrivateData : public PrivateDataSource {
 public:
  std::optional<PrivateUserData> cached;
  std::optional<PrivateUserData> onRequest;
  BackendResponseCode code = BackendResponseCode::SUCCESS;
  int requests = 0;

  std::optional<PrivateUserData> GetPrivateData() const override { return cached; }
  void RequestPlayerPrivate(std::function<void(BackendResponseCode)> done) override {
    ++requests;
    if (code == BackendResponseCode::SUCCESS) cached = onRequest;
    done(code);
  }
};

constexpr const char* kFlowProjectId = "prodKEY-identity-flows-0123456789";

class FlowsTest : public SequencesTest {
 protected:
  FlowsTest() {
    auto& settings = engine_.Facility<core::ClientSettings>();
    settings.Override(account::OAuthConfig::kProjectIdKey, kFlowProjectId);
    settings.Override(account::OAuthConfig::kSandboxProjectIdKey, "sandboxKEY-identity-flows-0123456789");
    identity_ =
        std::make_unique<local_backend::IdentityRoutes>(backend_, local_backend::IdentityKeys::FromSettings(settings));
    accounts_->SetTolkTokenCheck([this](std::string_view token) { return identity_->UserOfToken(std::string(token)); });
    engine::Object& root = engine_.CreateObject("PersistentRoot");
    persistent_ = &root.Add<account::PersistentAuthManager>();
    flowSession_ = &engine_.CreateObject("FlowSession").Add<FlowSessionStandIn>();
    flowSession_->oauth = &account::AddTolkOAuth(root);
    login_->m_Session.Fill(*flowSession_);
    // The backend session of the personal-data update; its private data is
    // the test's.
    backendManager_ = &engine_.CreateObject("Backend").Add<net::BackendManager>();
    backendManager_->m_BackendPointingTo = BackendTarget::PROD;
    backendManager_->m_LocalHostTestValidator = true;
    backendManager_->m_LocalHostTestMatchMaker = true;
    backendManager_->m_LocalHostTestTolkID = true;
    SlotsOf(engine_).privateData.Fill(privateData_);
    SlotsOf(engine_).input.Fill(*input_);
  }

  // A desktop machine: a mouse, no touch.
  void UseDesktopDevice() {
    engine::DeviceProfile desktop;
    desktop.touch = false;
    harness_.SetDevice(desktop);
  }

  // A canvas, hidden while `build` lays the screen out on it, then shown
  // (the screen's components wire themselves as they go live).
  engine::Object& BuildScreen(const std::function<void(engine::Object&, account::LoginManager&)>& build) {
    engine::Object& canvas = engine_.CreateObject("FlowCanvas");
    canvas.SetActive(false);
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
    build(canvas, *login_);
    canvas.SetActive(true);
    harness_.Step();
    return canvas;
  }
  // The same for a flow handed its services, as the log-in scene's builder
  // finds them around the fixture's controller.
  engine::Object& BuildScreen(const std::function<void(engine::Object&, const account::LoginFlowServices&)>& build) {
    return BuildScreen([&build](engine::Object& canvas, account::LoginManager& login) {
      build(canvas, account::LoginFlowServicesFor(login));
    });
  }

  // Runs a flow's task on the controller to its end.
  [[nodiscard]] bool RunOn(engine::Component& owner, engine::Task task) {
    const engine::TaskHandle handle = engine::StartTask(owner, std::move(task));
    return Until([&handle] { return handle.IsDone(); });
  }

  bool HasCloudUser() { return FakeAuth().CurrentUser() != nullptr; }
  std::size_t PagesOpened() const { return services_.customTabs.Opened().size() + services_.browser.Opened().size(); }
  bool SoftBlocked() const { return input_->m_IsInputBlocked; }
  std::size_t LoginLines(const std::string& part) const { return harness_.GetJournal().Count("login", part); }
  bool PopupShown() const { return popups_.manager->IsAnyPopupShown(); }
  // The settings popup was asked for (the fixture loads no layout for it:
  // the ask names its kind).
  std::size_t SettingsPopupAsks() const {
    std::size_t asks = 0;
    for (const engine::JournalEntry& entry : harness_.GetJournal().Entries()) {
      if (engine::Journal::Format(entry).find("SETTINGS_BASE") != std::string::npos) ++asks;
    }
    return asks;
  }

  account::PersistentAuthManager* persistent_ = nullptr;
  net::BackendManager* backendManager_ = nullptr;
  TestPrivateData privateData_;
  FlowSessionStandIn* flowSession_ = nullptr;
};

}  // namespace account_testing
