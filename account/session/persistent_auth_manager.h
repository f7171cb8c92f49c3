// `PersistentAuthManager`: the persistent session of the running
// application. It keeps the log-in flags, the log-in type, the mode that
// picks the log-in flow and the Tolk token of the last browser log-in;
// turns every id token of the cloud authentication into the backend's
// "FBT" header; once a log-in route has signed the cloud session in, loads
// and checks the player (legal texts, server data, tournament player,
// notification listener) and enters the game; logs the player out and has
// the other managers drop the player's state; and runs the account popup's
// log-in or link with a Tolk account. It takes the root's persistent
// authentication place and fills the session's and core's slots for it.
#pragma once

#include <memory>
#include <string>

#include "account/login/login_result.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "core/base/manager.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/authentication.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "net/session/session_slots.h"
#include "shell/root/persistent_auth.h"

namespace Model {
class PlayerData;
}

namespace account {

class PersistentAuthManager : public Manager, public shell::PersistentAuth, public net::PersistentAuthLink {
 public:
  enum class AuthMode : int { DEFAULT = 0, MOBILE = 1, LAUNCHER = 2, CONSOLE = 3 };
  enum class LoginMode : int { NORMAL_LOGIN = 0, REMEMBER_CREDENTIALS_LOGIN = 1 };

  // Build switches: no web3 marketplace, its parts of the hero and skill
  // details shown.
  static constexpr bool IsWeb3Build = false;
  static constexpr bool IsVisibleWeb3Build = true;

  static constexpr const char* kTrackingName = "10_PersistentAuthManager";
  static constexpr const char* kTutorialDatePrefix = "NewTutoDate ";
  static constexpr const char* kReferralKey = "DPReferralParam";
  // The journal channel of the log-in's outcome lines.
  static constexpr const char* kChannel = "login";

  // The Tolk OAuth client; set on the root object by the registration.
  engine::Ref<TolkOAuthManager> oAuthManager;
  LoginMode m_UserLoginType = LoginMode::NORMAL_LOGIN;
  // The platform token of the last browser log-in; forgotten on log-out.
  std::string m_TolkToken;
  bool m_UserAuthenticated = false;
  bool m_QXTokenReceived = false;
  bool m_HasLoggedOut = false;
  AuthMode m_AuthMode = AuthMode::MOBILE;

  PersistentAuthManager();
  ~PersistentAuthManager() override;

  // The session of the current engine, null when none lives.
  static PersistentAuthManager* Current();

  void OnCreate() override;
  void OnDestroyed() override;

  // net::PersistentAuthLink and shell::PersistentAuth.
  void Init() override;
  bool IsUserAuthenticated() const override { return m_UserAuthenticated; }
  void OnLogout() override;
  void ResetSession() override;
  void HandleReferalCode(const std::string& code) override;

  engine::Task Setup() override;
  // The id token becomes the "FBT" header; `m_QXTokenReceived` is set.
  void SetToken(const std::string& token);

  // The common end of every log-in route: load and check the player, report
  // to `callback`, then enter the game on SUCCESS or hand a failure to the
  // log-in controller's log-out.
  engine::Task LoadPlayerDataAndLogin(LoginResultCallback callback);
  engine::Task GetPlayerDataAndValidate(LoginResultCallback callback);
  // Asks for the legal texts' acceptance with `message` (a text id) and
  // posts it; the popup closes only through its accept button.
  engine::Task AskQXEulaAndPP(LoginResultCallback callback, std::string message);
  // Entry into the game after a successful load.
  engine::Task OnLogin();

  // The account popup's log-in with a Tolk account, or the link of the
  // current account to it when the Tolk account has no game account.
  engine::Task CompleteLoginOrLinkTolk(LoginResultCallback callback);
  // The first three steps of the above; reports UNDEFINED when all pass.
  engine::Task CompleteLoginTolkAndLinkLauncher(std::string launcherToken, LoginResultCallback callback);
  // Starts the controller's browser log-in (both pages) on this manager.
  void SendLoginRoutine(LoginResultCallback callback);

  // Signs the cloud account out, nothing else.
  void LogoutAuth();
  // True without an e-mail, else the cloud user's verified flag.
  bool IsEmailVerified() const;
  // Reloads the cloud user; ends when the reload has.
  engine::Task RefreshUser();

  AuthMode GetMode() const { return m_AuthMode; }
  void SetMode(AuthMode mode) { m_AuthMode = mode; }

 private:
  class CoreView;

  void CountTutorialSession(const Model::PlayerData& player);
  void StartFirstTutorial();
  void SendReferralCode();
  void CheckOnLoginAchievements(const Model::PlayerData& player);
  // The log-in controller's and the OAuth client's parts, when they exist.
  void LockLoginUi(bool lock);
  void LoginControllerLogout();
  void LoadLoginRewards();
  void ForgetOAuthToken();

  std::unique_ptr<CoreView> coreView_;
  bool listening_ = false;
};

}  // namespace account
