/*
 * Gathers the managers the account popup works with and registers the popup's builder under the
 * ACCOUNT kind. The services are collected once, during registration, and kept inside the builder,
 * which hands them to the layout along with the popup object it is given.
 */
#include "account/account_popup/register_account_popup.h"

#include "account/account_popup/account_popup_layout.h"
#include "account/account_popup/popup_account_handler.h"
#include "account/login/login_manager.h"
#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace account {

PopupAccountServices AccountPopupServices(shell::PersistentManagers& root, PersistentAuthManager& session) {
  engine::Object& object = root.GetObject();
  engine::Engine& engine = root.GetEngine();
  PopupAccountServices services;
  services.m_Popups = object.Get<ui::PopupsManager>();
  services.m_Session = &session;
  services.m_Memory = root.m_MemoryManager.Get();
  services.m_Input = &SlotsOf(engine).input;
  // Without a persistent UI on the root object, the login controller keeps whatever default the
  // services struct gives it.
  if (auto* persistentUi = object.Get<ui::PersistentUIManager>())
    services.m_LoginController = &persistentUi->m_LoginController;
  services.m_Menus = &engine.Facility<ui::ToolkitSlots>().menus;
  // A function, not a pointer, so the login manager is looked up at each call instead of being
  // fixed at registration.
  services.m_LoginScene = [] { return LoginManager::Instance(); };
  services.m_Player = ui::kit::SessionPlayer();
  return services;
}

void RegisterAccountPopup(shell::PersistentManagers& root, PersistentAuthManager& session) {
  // The capture is evaluated here, so the popups manager and persistent UI must already be on the
  // root to be found.
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::ACCOUNT,
                    [services = AccountPopupServices(root, session)](engine::Object& popup) {
                      BuildAccountPopupLayout(popup, services);
                    },
                    {.scene = ui::PopupScene::PERSISTENT_SCENE,
                     .stacking = 70,
                     .connect = ui::FillPersistentUiSlot(&ui::PersistentUIManager::m_AccountPopup)});
}

}  // namespace account
