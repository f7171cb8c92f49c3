/*
 * Registers five popup layouts on the root object and hands each builder a record of the services
 * it works with. The records are filled once, when RegisterResultPopups runs, and captured by
 * value in the layout callbacks, so a popup built later gets the record made here. Fields that
 * hold addresses are fixed at that moment, while fields that hold callables look their object up
 * when the popup asks. The search, penalty and server error popups are registered for the
 * persistent scene, the two end-of-match popups for the gameplay scene.
 */
#include "fight/results/result_popups.h"

#include "content/database/addressable_manager.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/links/fight_controller_links.h"
#include "fight/matchmaking/match_launch.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/results/popup_end_of_match_pve_handler.h"
#include "fight/results/popup_end_of_match_pvp_handler.h"
#include "fight/results/popup_find_match_handler.h"
#include "fight/results/popup_gameplay_server_error_handler.h"
#include "fight/results/popup_penalized_handler.h"
#include "net/session/platform_services.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/ui_notifications.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace fight {

namespace {

// The clipboard and notification lookups capture the engine by reference and the record is copied
// into the popup callback, so the engine must outlive the registration.
PopupFindMatchServices FindMatchServices(engine::Engine& engine) {
  PopupFindMatchServices services;
  services.m_ServerData = ui::kit::SessionServerData();
  services.m_Navigation = &SlotsOf(engine).menus;
  services.m_Definitions = [] { return CurrentDefinitionDatabase(); };
  services.m_HeroPicker = &HeroPickerSlot(engine);
  services.m_Clipboard = [&engine] { return net::ServicesOf(engine).clipboard; };
  services.m_Notifications = [&engine] { return shell::FindUiNotifications(engine); };
  return services;
}

// Takes the root rather than the engine because the popups manager is a component of the root. It
// is looked up once here, so it must be on the root before the popups are registered.
PopupVictoryScreenServices VictoryScreenServices(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  PopupVictoryScreenServices services;
  services.m_Popups = root.Get<ui::PopupsManager>();
  services.m_Menus = &engine.Facility<ui::ToolkitSlots>().menus;
  services.m_Navigation = &SlotsOf(engine).menus;
  // Fight and match are fetched at each call, because this record is built at registration and
  // kept for later matches.
  services.m_Fight = [] { return GameManager::Instance(); };
  services.m_Match = [] { return CurrentMatchManager(); };
  // Yields null while there are no persistent managers, so a caller has to check the result.
  services.m_Memory = [] {
    shell::PersistentManagers* managers = shell::PersistentManagers::Instance();
    return managers != nullptr ? managers->m_MemoryManager.Get() : nullptr;
  };
  services.m_ServerData = ui::kit::SessionServerData();
  return services;
}

}  // namespace

void RegisterResultPopups(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  ui::RegisterPopup(
      root, ui::PopupKind::SEARCHING_MATCH,
      [services = FindMatchServices(engine)](engine::Object& popup) { BuildFindMatchLayout(popup, services); },
      {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 20});
  PopupPenalizedServices penalized;
  penalized.m_Clock = &SlotsOf(engine).serverClock;
  ui::RegisterPopup(root, ui::PopupKind::PENALIZED,
                    [penalized](engine::Object& popup) { BuildPenalizedLayout(popup, penalized); },
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 10});
  // One record serves both end-of-match popups; each callback keeps its own copy.
  const PopupVictoryScreenServices victory = VictoryScreenServices(root);
  ui::RegisterPopup(root, ui::PopupKind::END_MATCH_PVP,
                    [victory](engine::Object& popup) { BuildEndOfMatchPvpLayout(popup, victory); },
                    {.scene = ui::PopupScene::GAMEPLAY, .stacking = 20});
  ui::RegisterPopup(root, ui::PopupKind::END_MATCH_PVE,
                    [victory](engine::Object& popup) { BuildEndOfMatchPveLayout(popup, victory); },
                    {.scene = ui::PopupScene::GAMEPLAY, .stacking = 10});
  PopupGameplayServerErrorServices serverError;
  serverError.m_Fight = &FightControllerSlot(engine);
  ui::RegisterPopup(root, ui::PopupKind::GAMEPLAY_SERVER_ERROR,
                    [serverError](engine::Object& popup) { BuildGameplayServerErrorLayout(popup, serverError); },
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 170});
}

}  // namespace fight
