// `LoginManagerServices`: what the log-in scene's controller and its
// sequences use of the rest of the game, in one value whoever adds a
// controller hands it (`LoginManagerServicesFor`).
#pragma once

#include "ui/kit/services.h"

namespace net {
class BackendManager;
class ServerDataManager;
}  // namespace net

namespace shell {
class InputManager;
class OrientationManager;
}  // namespace shell

namespace ui {
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace account {

class PersistentAuthManager;

// What the controller and its sequences use of the rest of the game,
// handed in by whoever adds it (the log-in scene's builder, the account
// popup's sequences host: `LoginManagerServicesFor`). Each is read when
// used: they stand on the persistent root, which a reset rebuilds.
struct LoginManagerServices : ui::kit::Services<LoginManagerServices> {
  // The persistent session, whose auth mode picks the flow and whose
  // log-in mode a log-out resets.
  ui::kit::Source<PersistentAuthManager> m_AuthSession;
  // The server configuration, whose update and maintenance popups may
  // refuse the log-in.
  ui::kit::Source<net::ServerDataManager> m_ServerData;
  // The backend session: the player and private data a sign-up or a link
  // updates.
  ui::kit::Source<net::BackendManager> m_Backend;
  // The persistent UI, whose submit key the controller takes.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
  // The orientation manager's platform forced for debugging.
  ui::kit::Source<const shell::OrientationManager> m_Orientation;
  // The input manager, whose block the Tolk browser step lifts and gives
  // back.
  ui::kit::Source<shell::InputManager> m_Input;
  // The popups: the browser step's waiting popup and the unverified
  // e-mail's prompt.
  ui::kit::Source<ui::PopupsManager> m_Popups;
};

}  // namespace account
