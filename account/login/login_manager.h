// `LoginManager`: the log-in scene's controller. It picks the log-in flow
// of the persistent session's auth mode, shows that flow's canvas, lets it
// set itself up, forwards the scene's enter and back keys, the UI lock and
// the log-out to it, and offers the account sequences (log-in, account
// creation, sign-up checks and links, pending rewards) that the flows, the
// persistent session and the account popups run. Every sequence keeps its
// state in records created per call, so several may run at once.
#pragma once

#include "account/login/login_flow.h"
#include "account/login/login_result.h"
#include "core/base/singleton.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "shell/scenes/login_scene_controller.h"
#include "ui/popups/popup_slots.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace account {

class LoginManager : public Singleton<LoginManager>, public LoginControllerSlot, public shell::LoginSceneController {
 public:
  // Scene controller: set-up, routing, lock and log-out.
  // The flows, set in the scene layout; an empty one (a layout without that
  // flow) is skipped.
  Slot<LoginFlow> m_DesktopAuthManager;
  Slot<LoginFlow> m_LauncherAuthManager;
  Slot<LoginFlow> m_MobileAuthManager;
  Slot<LoginFlow> m_ConsoleAuthManager;
  engine::Ref<engine::Object> m_MobileCanvas;
  engine::Ref<engine::Object> m_DesktopCavas;
  engine::Ref<engine::Object> m_LauncherCanvas;
  engine::Ref<engine::Object> m_ConsoleCanvas;
  engine::Ref<engine::Image> m_BackgroundImage;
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

  // LoginControllerSlot: the persistent UI's submit action.
  void OnEnter() override { EnterClicked(); }

  // Log-in sequences.

  // Account creation, sign-up checks and account links.

  // Pending rewards after a log-in.
};

}  // namespace account
