/*
 * Puts the settings manager on the persistent root's object, then fills one services value and
 * registers the settings popup with it. Managers on that object are passed as pointers fetched
 * during this call, so one added later would not be picked up. The audio manager, fight, match,
 * text table and scene manager are read through lambdas at each use, since they may come and go.
 * Those lambdas that hold the root hold it by reference, so it must outlive the popup.
 */
#include "menus/settings/register_settings.h"

#include "account/session/persistent_auth_manager.h"
#include "core/slots/manager_slots.h"
#include "core/text/text_table.h"
#include "engine/core/object.h"
#include "fight/controller/game_manager.h"
#include "fight/matchmaking/match_manager.h"
#include "menus/header/popup_header.h"
#include "menus/links/menus_shell_links.h"
#include "menus/settings/settings_base_handler.h"
#include "menus/settings/settings_manager.h"
#include "menus/settings/settings_popup_layout.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void RegisterSettings(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  SettingsManagerServices manager;
  manager.m_Seat = &SlotsOf(root.GetEngine()).settings;
  manager.m_Popups = object.Get<ui::PopupsManager>();
  manager.m_Audio = [&root] { return root.m_AudioManager.Get(); };
  manager.m_Fight = [] { return fight::GameManager::Instance(); };
  manager.m_Texts = [] { return core::CurrentTextTable(); };
  shell::ReplaceManager(root.m_SettingsManager, object.Add<SettingsManager>(manager));
  SettingsBaseServices services;
  services.m_Popups = object.Get<ui::PopupsManager>();
  services.m_Shell = &MenusShellSlot(root.GetEngine());
  services.m_PersistentUi = object.Get<ui::PersistentUIManager>();
  services.m_Fight = [] { return fight::GameManager::Instance(); };
  // The button parts copy m_Popups, m_Fight and m_PersistentUi from the popup's own services, so
  // those must be assigned first.
  services.m_Logout.m_Popups = services.m_Popups;
  services.m_Logout.m_Logout = [&root] {
    // The cast gives null for an empty place as well as for a manager of another type; either way
    // the log-out does nothing.
    if (auto* auth = dynamic_cast<account::PersistentAuthManager*>(root.m_PersistentAuthManager.Get()))
      auth->OnLogout();
  };
  services.m_Quit.m_Popups = services.m_Popups;
  services.m_Quit.m_Quit = [&root] { root.QuitApplication(); };
  SurrenderButtonServices& surrender = services.m_Surrender;
  surrender.m_Popups = services.m_Popups;
  surrender.m_Fight = services.m_Fight;
  surrender.m_Match = [] { return fight::CurrentMatchManager(); };
  surrender.m_LeaveTutorial = [&root] {
    if (shell::GameSceneManager* scenes = root.m_GameScenesManager.Get())
      scenes->LoadMenusScene(true, shell::TreasureRoomMode::NORMAL);
  };
  services.m_Back.m_PersistentUi = services.m_PersistentUi;
  services.m_Community.m_Popups = services.m_Popups;
  services.m_Options.m_Setters.m_Settings = &SlotsOf(root.GetEngine()).settings;
  // The banner is a member of the persistent UI, so its address exists only with that object;
  // otherwise m_Banner keeps its null default.
  if (services.m_PersistentUi != nullptr) {
    services.m_Options.m_RadioButtons.m_Banner = &services.m_PersistentUi->m_InvalidActionMessage;
  }
  ui::RegisterPopup(object, ui::PopupKind::SETTINGS_BASE,
                    [services](engine::Object& popup) { BuildSettingsPopupLayout(popup, services); },
                    {.scene = ui::PopupScene::PERSISTENT_SCENE,
                     .stacking = 160,
                     .priority = true,
                     .connect = WithPopupHeader(ui::FillPersistentUiSlot(&ui::PersistentUIManager::m_SettingsBase))});
}

}  // namespace menus
