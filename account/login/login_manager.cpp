#include "account/login/login_manager.h"

#include "account/session/persistent_auth_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "net/cloud/cloud_services.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "shell/orientation/orientation_manager.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"

namespace account {

namespace {

using AuthMode = PersistentAuthManager::AuthMode;

PersistentAuthManager* AuthSession() { return PersistentAuthManager::Current(); }

// The phone app's mode when no session is there to say otherwise.
AuthMode CurrentAuthMode() {
  const PersistentAuthManager* session = AuthSession();
  return session != nullptr ? session->m_AuthMode : AuthMode::MOBILE;
}

// The flow of an auth mode; null for a mode outside the four or a flow the
// layout does not have.
LoginFlow* FlowOf(const LoginManager& login, AuthMode mode) {
  switch (mode) {
    case AuthMode::DEFAULT:
      return login.m_DesktopAuthManager.Get();
    case AuthMode::MOBILE:
      return login.m_MobileAuthManager.Get();
    case AuthMode::LAUNCHER:
      return login.m_LauncherAuthManager.Get();
    case AuthMode::CONSOLE:
      return login.m_ConsoleAuthManager.Get();
  }
  return nullptr;
}

// Shows the canvas of a mode (the others hidden, in the order mobile,
// launcher, desktop, console) and the launcher's sign-in background; the
// mode's flow, or null for a mode outside the four, which changes nothing.
LoginFlow* ShowFlow(LoginManager& login, AuthMode mode) {
  const bool known =
      mode == AuthMode::DEFAULT || mode == AuthMode::MOBILE || mode == AuthMode::LAUNCHER || mode == AuthMode::CONSOLE;
  if (!known) return nullptr;
  ui::kit::SetShown(login.m_MobileCanvas, mode == AuthMode::MOBILE);
  ui::kit::SetShown(login.m_LauncherCanvas, mode == AuthMode::LAUNCHER);
  ui::kit::SetShown(login.m_DesktopCavas, mode == AuthMode::DEFAULT);
  ui::kit::SetShown(login.m_ConsoleCanvas, mode == AuthMode::CONSOLE);
  if (mode == AuthMode::LAUNCHER) login.SetSignInBackground();
  return FlowOf(login, mode);
}

}  // namespace

void LoginManager::OnCreate() {
  Singleton<LoginManager>::OnCreate();
  if (Instance() != this) return;
  if (auto* persistentUi = GetEngine().FindFirst<ui::PersistentUIManager>()) {
    persistentUi->m_LoginController.Fill(*this);
  }
}

engine::Task LoginManager::Setup() {
  // The update and maintenance popups are the server data's own. (The work
  // is done in plain functions: the compiler has mishandled locals of
  // nested blocks in coroutines.)
  net::ServerDataManager* serverData = net::CurrentServerDataManager();
  if (serverData != nullptr && !serverData->HandleLogin()) co_return;
  ApplyForcedPlatform();
  LoginFlow* flow = ShowFlow(*this, CurrentAuthMode());
  if (flow != nullptr) co_await flow->Setup();
  LockUI(false);
}

void LoginManager::ApplyForcedPlatform() {
  const auto* orientation = GetEngine().FindFirst<shell::OrientationManager>();
  if (orientation == nullptr ||
      orientation->m_DebugForcePlatform != shell::OrientationManager::ForcedPlatform::MOBILE) {
    return;
  }
  if (PersistentAuthManager* session = AuthSession()) session->m_AuthMode = AuthMode::MOBILE;
}

void LoginManager::EnterClicked() {
  const AuthMode mode = CurrentAuthMode();
  if (mode != AuthMode::DEFAULT && mode != AuthMode::LAUNCHER) return;
  if (LoginFlow* flow = FlowOf(*this, mode)) flow->EnterClicked();
}

void LoginManager::OnBack() {
  if (LoginFlow* flow = FlowOf(*this, CurrentAuthMode())) flow->OnBack();
}

void LoginManager::LockUI(bool lock) {
  const AuthMode mode = CurrentAuthMode();
  if (mode == AuthMode::CONSOLE) return;
  if (LoginFlow* flow = FlowOf(*this, mode)) flow->LockUI(lock);
}

void LoginManager::Logout() {
  if (PersistentAuthManager* session = AuthSession()) {
    session->m_UserLoginType = PersistentAuthManager::LoginMode::NORMAL_LOGIN;
  }
  if (net::ICloudAuthService* auth = net::CloudServices::Auth()) auth->SignOut();
  LockUI(false);
  const AuthMode mode = CurrentAuthMode();
  if (mode != AuthMode::DEFAULT && mode != AuthMode::LAUNCHER) return;
  if (LoginFlow* flow = FlowOf(*this, mode)) flow->Logout();
}

void LoginManager::SetDefaultBackground() {
  if (engine::Image* image = m_BackgroundImage.Get()) image->SetSprite(m_BackgroundDefault);
}

void LoginManager::SetSignInBackground() {
  if (engine::Image* image = m_BackgroundImage.Get()) image->SetSprite(m_BackgroundSignIn);
}

}  // namespace account
