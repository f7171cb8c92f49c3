// `LoginManager`: the log-in scene's controller. It picks the log-in flow
// of the persistent session's auth mode, shows that flow's canvas, lets it
// set itself up, forwards the scene's enter and back keys, the UI lock and
// the log-out to it, and offers the account sequences (log-in, account
// creation, sign-up checks and links, pending rewards) that the flows, the
// persistent session and the account popups run. Every sequence keeps its
// state in records created per call, so several may run at once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/login/login_flow.h"
#include "account/login/login_manager_services.h"
#include "account/login/login_result.h"
#include "account/login/login_session.h"
#include "account/login/persistent_auth_session.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "core/base/singleton.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/player/player_records.h"
#include "shell/scenes/login_scene_controller.h"
#include "ui/kit/refs.h"
#include "ui/popups/popup_slots.h"

namespace engine {
class Image;
class Object;
}  // namespace engine
namespace Model {
class ChestResponse;
class PlayerData;
}  // namespace Model

namespace account {

// The handles of `LoginManager` its layout binds, in one value the
// compiler copies.
struct LoginManagerRefs : ui::kit::Refs<LoginManagerRefs> {
  engine::Ref<engine::Object> m_MobileCanvas;
  engine::Ref<engine::Object> m_DesktopCavas;
  engine::Ref<engine::Object> m_LauncherCanvas;
  engine::Ref<engine::Object> m_ConsoleCanvas;
  engine::Ref<engine::Image> m_BackgroundImage;
};

class LoginManager : public Singleton<LoginManager>,
                     public ui::LoginControllerSlot,
                     public shell::LoginSceneController,
                     public LoginManagerRefs,
                     public LoginManagerServices {
 public:
  explicit LoginManager(const LoginManagerServices& services = {}) : LoginManagerServices(services) {}

  // Scene controller: set-up, routing, lock and log-out.
  // The flows, set in the scene layout; an empty one (a layout without that
  // flow) is skipped.
  Slot<LoginFlow> m_DesktopAuthManager;
  Slot<LoginFlow> m_LauncherAuthManager;
  Slot<LoginFlow> m_MobileAuthManager;
  Slot<LoginFlow> m_ConsoleAuthManager;
  engine::SpritePtr m_BackgroundDefault;
  engine::SpritePtr m_BackgroundSignIn;

  // Registers with the persistent UI as its log-in controller.
  void OnCreate() override;

  // Run by the scene manager once the log-in scene has loaded: the flow of
  // the session's auth mode (the mobile one when the platform is forced to
  // mobile) shown and set up, then the UI unlocked. Nothing when the server
  // data refuses the log-in (its own popups say why).
  engine::Task Setup() override;
  void EnterClicked();
  void OnBack() override;
  void LockUI(bool lock);
  void Logout();
  void SetDefaultBackground();
  void SetSignInBackground();
  // A platform forced to mobile makes the session's auth mode MOBILE.
  void ApplyForcedPlatform();

  // LoginControllerSlot: the persistent UI's submit action.
  void OnEnter() override { EnterClicked(); }

  // Log-in sequences. Each is a task its caller runs (or awaits) and
  // reports through the caller's callback; cloud task outcomes reach it on
  // the main thread, owned by this component, and an answer that comes
  // after its sequence has stopped changes nothing.

  // Which input block the Tolk browser step lifted and gives back.
  enum class BlockAction { NONE = 0, BLOCK = 1, HARD_BLOCK = 2 };
  // Failed id-token attempts in a row after which a remembered account's
  // log-in gives up.
  static constexpr int kMaxTokenAttempts = 10;

  // Where the sequences reach the persistent session; empty: the
  // `PersistentAuthManager` the controller is handed (`m_AuthSession`).
  Slot<LoginSession> m_Session;
  LoginSession* Session() const;

  engine::Task CompleteLoginGuest(LoginResultCallback callback);
  engine::Task CompleteLoginWithTolk(bool forceCredentials, LoginResultCallback callback,
                                     TolkOAuthManager::UrlType urlType);
  // Reports nothing, except CONNECTION_ERROR with the connection error's
  // text to `onTokenFailure` when a remembered account's id token did not
  // come after kMaxTokenAttempts tries (the log-in type stays remembered).
  engine::Task CheckIfUserAlreadyLogged(bool forceNormal, LoginResultCallback onTokenFailure = {});
  engine::Task GetGuestTokenRequest(LoginResultCallback callback);
  engine::Task GetQXTokenWithTolkToken(LoginResultCallback callback, std::string tolkToken);
  engine::Task LoginSessionWithCustomToken(std::string token, LoginResultCallback callback);
  engine::Task LoginAnonimous(LoginResultCallback callback);
  engine::Task LoginWithTolkOAuth(LoginResultCallback callback, TolkOAuthManager::UrlType urlType);
  engine::Task LoginOnTolk(LoginResultCallback callback, TolkOAuthManager::UrlType urlType);
  engine::Task SignUpTolk(LoginResultCallback callback);
  engine::Task HandleAskVerification(LoginResultCallback callback);

  // Account creation, sign-up checks and account links.
  //
  // The sequences report through their callback as each states; texts of
  // the checks are translated, and a check that passes gives none. The
  // parameters are taken by value: the tasks keep them while they wait.

  // A guest account for this device, signed in and loaded.
  engine::Task SignUpGuest(LoginResultCallback callback);
  // Reports once: SUCCESS with the backend's custom token, or the failure.
  engine::Task RegisterGuestAccount(LoginResultCallback callback);
  // The form data checked first (HANDLED_ERROR with the reason); the
  // country is a name of the country list.
  engine::Task SignUpQXFromTolkAndValidate(std::string year, std::string month, std::string day, std::string country,
                                           std::string username, bool eulaAccepted, LoginResultCallback callback);
  // A game account for the Tolk account of the session's Tolk token; the
  // personal data may be unset (null in the request).
  engine::Task SignUpQXFromTolk(std::optional<std::string> year, std::optional<std::string> month,
                                std::optional<std::string> day, std::optional<std::string> country,
                                std::optional<std::string> username, bool eulaAccepted, LoginResultCallback callback);
  // Reports once: SUCCESS with the backend's custom token, or the failure.
  engine::Task RegisterTolkAccount(std::optional<std::string> tolkToken, std::optional<std::string> day,
                                   std::optional<std::string> month, std::optional<std::string> year,
                                   std::optional<std::string> username, std::optional<std::string> country,
                                   bool eulaAccepted, LoginResultCallback callback);
  engine::Task ValidateUserDataAndUpdate(LoginResultCallback callback, std::string day, std::string month,
                                         std::string year, std::string username, std::string country);
  // The local private data takes the new values only once the backend has
  // accepted them.
  engine::Task UpdateUserData(std::string day, std::string month, std::string year, std::string username,
                              std::string country, LoginCodeCallback callback);

  static std::optional<std::string> ValidateSignUpForm(bool emailValid, bool passwordsMatch, bool nameFilled,
                                                       bool surnameFilled, bool yearFilled, bool monthFilled,
                                                       bool dayFilled, bool countryValid, std::string_view year,
                                                       std::string_view month, std::string_view day,
                                                       std::string_view password, std::string_view username,
                                                       bool termsAccepted);
  static std::optional<std::string> CheckUsername(std::string_view username);
  static std::optional<std::string> ValidatePassword(std::string_view password);
  // The birth date as typed; of age by the server clock.
  static std::optional<std::string> ValidDate(std::string_view year, std::string_view month, std::string_view day);
  static bool VerifyPasswordsMatch(std::string_view password, std::string_view repeated);

  // Links another account to the signed-in game account; each reports its
  // code once.
  engine::Task LinkTolk(LoginCodeCallback callback, std::string token);
  engine::Task LinkSteam(LoginCodeCallback callback, std::string token);
  engine::Task LinkElixir(LoginCodeCallback callback, std::string token);
  engine::Task LinkPlaystation(LoginCodeCallback callback, std::string token);
  // The identity platform's terms, accepted with the player's access token.
  engine::Task AcceptEula(LoginResultCallback callback, std::string userToken);

  // Pending rewards after a log-in.

  // Claims the pending rewards; returns at once. The answer adds their
  // items and chests to `player` and queues one popup per reward.
  static void LoadRewards(std::shared_ptr<Model::PlayerData> player);
  static Model::PlayerChest CreatePlayerChest(const Model::ChestResponse& chest);

 private:
  // The handed-in persistent session as the sequences reach it when no
  // other session sits in `m_Session`.
  mutable PersistentAuthSessionView authSessionView_{m_AuthSession};
};

}  // namespace account
