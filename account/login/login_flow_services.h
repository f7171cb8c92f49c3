// `LoginFlowServices`: what the log-in flows (desktop, launcher, console)
// use of the rest of the game, in one value the log-in scene's builder
// fills once (`LoginFlowServicesFor`) and hands each flow's screen.
#pragma once

#include "ui/kit/services.h"

namespace net {
class BackendManager;
}

namespace ui {
class PopupsManager;
}

namespace account {

class LoginManager;
class PersistentAuthManager;

struct LoginFlowServices : ui::kit::Services<LoginFlowServices> {
  // The log-in scene's controller: it runs the log-ins and sign-ups a flow
  // starts, and the flow lives on its scene.
  LoginManager* m_Login = nullptr;
  // The popups: the settings, an error's information popup, and whether
  // one is shown (enter does nothing then).
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The persistent session: a remembered log-in and the log-in's mode.
  ui::kit::Source<PersistentAuthManager> m_Session;
  // The backend session, whose private data a log-out forgets.
  ui::kit::Source<net::BackendManager> m_Backend;
};

}  // namespace account
