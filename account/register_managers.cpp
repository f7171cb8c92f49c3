#include "account/register_managers.h"

#include "account/account_popup/register_account_popup.h"
#include "account/arena/arena_unlocked_layout.h"
#include "account/arena/popup_arena_unlocked_handler.h"
#include "account/ask_code/ask_code_popup.h"
#include "account/ask_code/popup_ask_code_handler.h"
#include "account/login_scene.h"
#include "account/nickname/popup_change_nickname.h"
#include "account/oauth/register_oauth.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "account/screens/account_popups.h"
#include "account/session/persistent_auth_manager.h"
#include "core/base/manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace account {

PopupArenaUnlockedServices ArenaUnlockedServices(engine::Engine& engine) {
  PopupArenaUnlockedServices services;
  services.m_Menus = &SlotsOf(engine).menus;
  services.m_Player = ui::kit::SessionPlayer();
  services.m_ServerData = ui::kit::SessionServerData();
  return services;
}

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  TolkOAuthManager& oauth = AddTolkOAuth(object);
  auto* session = object.Get<PersistentAuthManager>();
  if (session == nullptr) {
    session = &object.Add<PersistentAuthManager>();
    shell::ReplaceManager(root.m_PersistentAuthManager, *session);
  }
  session->oAuthManager = &oauth;
  // The log-in scene the shell loads once its managers are set up.
  RegisterLoginScene(root.GetEngine());
  // The account screens' popups, each with its services.
  ManagerSlots& slots = SlotsOf(root.GetEngine());
  // The asker finds its services as it is built (`InputAskerServices`).
  ui::RegisterPopup(object, ui::PopupKind::INPUT_ASKER, BuildInputAskerLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE,
                     .stacking = 90,
                     .connect = ui::FillPersistentUiSlot(&ui::PersistentUIManager::m_InputAsker)});
  PopupChangeNicknameServices nickname;
  nickname.m_Popups = object.Get<ui::PopupsManager>();
  nickname.m_Menus = &slots.menus;
  nickname.m_Player = ui::kit::SessionPlayer();
  nickname.m_ServerData = ui::kit::SessionServerData();
  ui::RegisterPopup(object, ui::PopupKind::CHANGE_NICKNAME,
                    [nickname](engine::Object& popup) { BuildChangeNicknameLayout(popup, nickname); },
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 100});
  PopupAskCodeServices code;
  code.m_Input = &slots.input;
  ui::RegisterPopup(object, ui::PopupKind::ASK_CODE, [code](engine::Object& popup) { BuildAskCodeLayout(popup, code); },
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 80});
  ui::RegisterPopup(object, ui::PopupKind::ARENA_UNLOCKED,
                    [arena = ArenaUnlockedServices(root.GetEngine())](engine::Object& popup) {
                      BuildArenaUnlockedLayout(popup, arena);
                    },
                    {.scene = ui::PopupScene::MENUS, .stacking = 320, .onDemand = true});
  RegisterAccountPopup(root, *session);
}

}  // namespace account
