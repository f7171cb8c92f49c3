#include "account/register_login_flows.h"

#include "account/login/login_manager_services.h"
#include "account/session/persistent_auth_manager.h"
#include "engine/core/engine.h"
#include "shell/input/input_manager.h"
#include "shell/orientation/orientation_manager.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace account {

LoginManagerServices LoginManagerServicesFor(engine::Engine& engine) {
  LoginManagerServices services;
  services.m_AuthSession = [] { return PersistentAuthManager::Current(); };
  services.m_ServerData = ui::kit::SessionServerData();
  services.m_Backend = ui::kit::SessionBackend();
  services.m_PersistentUi = [&engine] { return engine.FindFirst<ui::PersistentUIManager>(); };
  services.m_Orientation = [&engine] { return engine.FindFirst<shell::OrientationManager>(); };
  services.m_Input = [&engine] { return engine.FindFirst<shell::InputManager>(); };
  services.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  return services;
}

}  // namespace account
