// The persistent session's calls into the log-in controller and the Tolk
// OAuth client, and the account popup's Tolk log-in or link.
#include <memory>
#include <string>
#include <utility>

#include "account/login/login_manager.h"
#include "account/oauth/deep_link_handler.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "account/session/persistent_auth_manager.h"
#include "account/session/session_steps.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "model/player/player_data.h"
#include "net/session/backend_manager.h"
#include "net/session/session_managers.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/root/persistent_managers.h"

namespace account {

namespace {

using session_steps::Into;
using session_steps::Report;
using session_steps::StepResult;

// The Tolk token of the browser log-in and the game's custom token it is
// exchanged for, as the two steps answered.
struct TolkTokens {
  // Shared results: copying this struct copies the pointers, so what GetTolkTokens writes through
  // its by-value parameter is what the caller reads after the await.
  std::shared_ptr<StepResult> page = std::make_shared<StepResult>();
  std::shared_ptr<StepResult> exchange = std::make_shared<StepResult>();
};

// The browser log-in (both pages) and, after a success, its token's
// exchange; a failed page leaves the exchange UNDEFINED.
engine::Task GetTolkTokens(engine::Ref<LoginManager> login, TolkTokens tokens) {
  // The controller is looked up again before each step because it can go away while the browser
  // page is open. If it is gone here, the page result stays UNDEFINED and the check below ends the
  // task.
  if (LoginManager* controller = login.Get()) {
    const LoginResultCallback onPage = Into(tokens.page);
    co_await controller->LoginOnTolk(onPage, TolkOAuthManager::UrlType::BOTH);
  }
  if (tokens.page->code != BackendResponseCode::SUCCESS) co_return;
  if (LoginManager* controller = login.Get()) {
    const LoginResultCallback onExchange = Into(tokens.exchange);
    // After a successful page its text is the Tolk token; after a successful exchange that
    // result's text is the custom token used to sign in.
    co_await controller->GetQXTokenWithTolkToken(onExchange, tokens.page->text);
  }
}

// Reports the failure of the browser log-in: its code and text.
bool PageFailed(const TolkTokens& tokens, const LoginResultCallback& callback) {
  // True means the failure has already been reported, so the caller only has to return; a second
  // report would answer the callback twice. A page that never answered is still UNDEFINED and goes
  // out as INTERNAL_ERROR, while other codes pass unchanged.
  if (tokens.page->code == BackendResponseCode::SUCCESS) return false;
  const BackendResponseCode code =
      tokens.page->code == BackendResponseCode::UNDEFINED ? BackendResponseCode::INTERNAL_ERROR : tokens.page->code;
  Report(callback, code, tokens.page->text);
  return true;
}

}  // namespace

void PersistentAuthManager::CheckOnLoginAchievements(const Model::PlayerData& player) {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  // Both the root and its achievements slot may be empty, in which case the check is skipped and
  // the log-in carries on.
  shell::AchievementsManager* achievements = root != nullptr ? root->m_AchievementsManager.Get() : nullptr;
  if (achievements == nullptr) return;
  achievements->CheckOnLoginAchievements(shell::AchievementsPlayerOf(player));
}

void PersistentAuthManager::LockLoginUi(bool lock) {
  if (LoginManager* login = LoginManager::Instance()) login->LockUI(lock);
}

void PersistentAuthManager::LoginControllerLogout() {
  if (LoginManager* login = LoginManager::Instance()) login->Logout();
}

void PersistentAuthManager::LoadLoginRewards() {
  net::BackendManager* backend = net::CurrentBackendManager();
  // Rewards are loaded for the backend's player, so nothing happens until the player data is
  // there.
  if (backend != nullptr && backend->m_Player != nullptr) LoginManager::LoadRewards(backend->m_Player);
}

void PersistentAuthManager::ForgetOAuthToken() {
  if (TolkOAuthManager* oauth = oAuthManager.Get()) oauth->ForgetAuthToken();
}

void PersistentAuthManager::HandleReferalCode(const std::string& code) {
  TolkOAuthManager* oauth = oAuthManager.Get();
  DeepLinkHandler* links = oauth != nullptr ? oauth->deepLinkHandler.Get() : nullptr;
  if (links != nullptr) links->HandleReferalCode(code);
}

void PersistentAuthManager::SendLoginRoutine(LoginResultCallback callback) {
  LoginManager* login = LoginManager::Instance();
  if (login == nullptr) {
    // Answered before this method returns, so a caller must be ready for its callback to run
    // during the call itself.
    Report(callback, BackendResponseCode::INTERNAL_ERROR, GameUtils::GetTranslation("ERROR/TID_INTERNAL_ERROR"));
    return;
  }
  // The callback is moved away only on this path; the branch above has used its own copy and
  // returned.
  engine::StartTask(*this, login->LoginWithTolkOAuth(std::move(callback), TolkOAuthManager::UrlType::BOTH));
}

engine::Task PersistentAuthManager::CompleteLoginOrLinkTolk(LoginResultCallback callback) {
  // A reference that can be checked again, not a raw pointer, because every later use comes after
  // a wait during which the controller may be destroyed.
  engine::Ref<LoginManager> login(LoginManager::Instance());
  if (login.Get() == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, GameUtils::GetTranslation("ERROR/TID_INTERNAL_ERROR"));
    co_return;
  }
  TolkTokens tokens;
  co_await GetTolkTokens(login, tokens);
  // From here on the page has succeeded, so its text is a usable Tolk token for the link and the
  // exchange result decides which way to go.
  if (PageFailed(tokens, callback)) co_return;
  const std::string tolkToken = tokens.page->text;

  if (tokens.exchange->code == BackendResponseCode::USER_NOT_FOUND) {
    // No game account belongs to this Tolk account: the current one is
    // linked to it, once the licence is accepted.
    if (!GameUtils::HasAcceptedCurrentEula()) {
      auto legal = std::make_shared<StepResult>();
      const LoginResultCallback onLegal = Into(legal);
      // Acceptance comes before the link: a refusal or failure returns below with the current
      // account still unlinked.
      co_await AskQXEulaAndPP(onLegal, "LOGIN/TID_LINK_PROGRESS_TO_TOLKID");
      if (legal->code != BackendResponseCode::SUCCESS) {
        Report(callback, legal->code, legal->text);
        co_return;
      }
    }
    // Owned jointly with the callback below, and UNDEFINED until the link answers, which is how a
    // vanished controller is told apart from a refusal.
    auto linked = std::make_shared<BackendResponseCode>(BackendResponseCode::UNDEFINED);
    if (LoginManager* controller = login.Get()) {
      const LoginCodeCallback onLinked = [linked](BackendResponseCode code) { *linked = code; };
      co_await controller->LinkTolk(onLinked, tolkToken);
    }
    // SUCCESS becomes SUCCESS_LINK so that the caller can tell a link from a log-in. UNDEFINED,
    // when no answer came, becomes INTERNAL_ERROR, and another code such as CONNECTION_ERROR is
    // passed on as it is.
    const BackendResponseCode code = *linked == BackendResponseCode::SUCCESS     ? BackendResponseCode::SUCCESS_LINK
                                     : *linked == BackendResponseCode::UNDEFINED ? BackendResponseCode::INTERNAL_ERROR
                                                                                 : *linked;
    Report(callback, code, std::string());
    co_return;
  }
  // USER_NOT_FOUND has been dealt with above, so a failure here ends the attempt without touching
  // the current account.
  if (tokens.exchange->code != BackendResponseCode::SUCCESS) {
    Report(callback, tokens.exchange->code, std::string());
    co_return;
  }

  auto signedIn = std::make_shared<StepResult>();
  if (LoginManager* controller = login.Get()) {
    const LoginResultCallback onSignedIn = Into(signedIn);
    // Signing in with the custom token has to precede the player data load, which waits for the
    // session's token before it asks the backend for anything.
    co_await controller->LoginSessionWithCustomToken(tokens.exchange->text, onSignedIn);
  }
  if (signedIn->code != BackendResponseCode::SUCCESS) {
    Report(callback,
           signedIn->code == BackendResponseCode::UNDEFINED ? BackendResponseCode::INTERNAL_ERROR : signedIn->code,
           signedIn->text);
    co_return;
  }
  session_steps::SetLoadingScreen(true);
  // Started as a task of its own, so this coroutine ends while the load is still running; hence
  // the callback is captured by copy. The loading screen stays up on SUCCESS, because the load
  // reports before it opens the next scene, and on DISPLAY_MESSAGE; other codes take it down
  // before the caller hears of the failure.
  engine::StartTask(*this, LoadPlayerDataAndLogin([callback](BackendResponseCode code, const std::string& text) {
    if (code != BackendResponseCode::SUCCESS && code != BackendResponseCode::DISPLAY_MESSAGE) {
      session_steps::SetLoadingScreen(false);
    }
    Report(callback, code, text);
  }));
}

// Takes the same browser page and token exchange as the account popup's log-in, but a Tolk account
// without a game account is an error here and is not linked to the current one.
engine::Task PersistentAuthManager::CompleteLoginTolkAndLinkLauncher(std::string /*launcherToken*/,
                                                                     LoginResultCallback callback) {
  engine::Ref<LoginManager> login(LoginManager::Instance());
  if (login.Get() == nullptr) {
    Report(callback, BackendResponseCode::INTERNAL_ERROR, GameUtils::GetTranslation("ERROR/TID_INTERNAL_ERROR"));
    co_return;
  }
  TolkTokens tokens;
  co_await GetTolkTokens(login, tokens);
  if (PageFailed(tokens, callback)) co_return;
  if (tokens.exchange->code != BackendResponseCode::SUCCESS) {
    // Only this case carries a text, telling the player that the Tolk account has no progress;
    // other exchange failures are reported by code alone.
    const bool noAccount = tokens.exchange->code == BackendResponseCode::USER_NOT_FOUND;
    Report(callback, tokens.exchange->code,
           noAccount ? GameUtils::GetTranslation("ERROR/TID_TOLK_ID_HAS_NO_PROGRESS") : std::string());
    co_return;
  }
  auto signedIn = std::make_shared<StepResult>();
  if (LoginManager* controller = login.Get()) {
    const LoginResultCallback onSignedIn = Into(signedIn);
    co_await controller->LoginSessionWithCustomToken(tokens.exchange->text, onSignedIn);
  }
  if (signedIn->code != BackendResponseCode::SUCCESS) {
    Report(callback, signedIn->code, signedIn->text);
    co_return;
  }
  Report(callback, BackendResponseCode::UNDEFINED, std::string());
}

}  // namespace account
