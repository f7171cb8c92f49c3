/*
 * Fills the service structs that the log-in controller, the flows and the mobile screen work with.
 * Objects that can be replaced during a run are passed as small functions that search again at
 * each call, while the server data and backend sources are asked for once, when the struct is
 * filled. The mobile services contain the flows' services and add to them, so a change to the
 * flows reaches both.
 */
#include "account/register_login_flows.h"

#include "account/login/login_flow_services.h"
#include "account/login/login_manager.h"
#include "account/mobile/mobile_auth_manager.h"
#include "account/session/persistent_auth_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "shell/input/input_manager.h"
#include "shell/orientation/orientation_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace account {

LoginManagerServices LoginManagerServicesFor(engine::Engine& engine) {
  LoginManagerServices services;
  services.m_AuthSession = [] { return PersistentAuthManager::Current(); };
  services.m_ServerData = ui::kit::SessionServerData();
  services.m_Backend = ui::kit::SessionBackend();
  // The lambda holds the engine by reference, so the services must not be used after the engine is
  // gone.
  services.m_PersistentUi = [&engine] { return engine.FindFirst<ui::PersistentUIManager>(); };
  services.m_Orientation = [&engine] { return engine.FindFirst<shell::OrientationManager>(); };
  services.m_Input = [&engine] { return engine.FindFirst<shell::InputManager>(); };
  services.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  return services;
}

LoginFlowServices LoginFlowServicesFor(LoginManager& login) {
  engine::Engine& engine = login.GetEngine();
  LoginFlowServices services;
  // A plain pointer without ownership: the controller has to outlive the flows that use it.
  services.m_Login = &login;
  // The popups manager and the session stand on the persistent root, which
  // a log-out or a reset may rebuild: each is read when used.
  services.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  services.m_Session = [] { return PersistentAuthManager::Current(); };
  services.m_Backend = ui::kit::SessionBackend();
  return services;
}

MobileAuthServices MobileAuthServicesFor(LoginManager& login) {
  MobileAuthServices services;
  services.m_Flow = LoginFlowServicesFor(login);
  // The slot itself is passed, so the mobile screen sees whichever input manager fills it at the
  // time.
  services.m_Input = &SlotsOf(login.GetEngine()).input;
  services.m_ServerData = ui::kit::SessionServerData();
  services.m_Root = [] { return shell::PersistentManagers::Instance(); };
  return services;
}

}  // namespace account
