/*
 * Builds the UI layer's managers on the persistent root's object, then connects them to each
 * other, to the root's references and to the slots through which other layers find them. The order
 * matters: the loading screen is made before the persistent UI that receives it, and both the
 * persistent UI and the popups exist before the slots, toolkit links and session screens that
 * refer to them.
 */
#include "ui/register_managers.h"

#include "core/base/manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/object.h"
#include "model/player/player_services.h"
#include "net/session/session_slots.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/loading/maintenance_banner.h"
#include "ui/loading/maintenance_handler.h"
#include "ui/loading/register_loading_screen.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/popups/register_popups.h"
#include "ui/popups/session_screens.h"
#include "ui/popups/shell_scene_state.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/flying/flying_items_layout.h"
#include "ui/toolkit/player_data_access.h"
#include "ui/toolkit_links.h"
#include "ui/tooltips/card_tooltips_canvas.h"
#include "ui/tooltips/fight_views.h"
#include "ui/tooltips/info_tooltip_manager.h"
#include "ui/tooltips/info_tooltip_templates.h"
#include "ui/tooltips/tolk_tooltip_manager.h"

namespace ui {

void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();

  LoadingScreenManager& loading = RegisterLoadingScreen(object);
  MaintenanceServices maintenance;
  // Takes the addresses of the slots, not their contents: the popups manager is only made further
  // down, so its slot is read later, when the banner needs it.
  maintenance.m_ServerData = &SlotsOf(root.GetEngine()).serverData;
  maintenance.m_Popups = &SlotsOf(root.GetEngine()).popups;
  RegisterMaintenanceBanner(root.GetEngine(), maintenance);

  InfoTooltipManagerServices tooltips;
  tooltips.m_Fight = &GameManagerSlot(root.GetEngine());
  tooltips.m_Tooltips.m_Player = &CurrentPlayerData;
  auto& info = object.Add<InfoTooltipManager>(tooltips);
  BuildInfoTooltipTemplates(info, object);
  InfoTooltipManagerSlot(root.GetEngine()).Fill(info);
  shell::ReplaceManager(root.m_InfoTooltipManager, info);

  TolkTooltipManagerServices cards;
  // This manager is handed the address of its slot, whereas the info tooltip manager's slot is
  // filled directly above.
  cards.m_Seat = &TolkTooltipManagerSlot(root.GetEngine());
  cards.m_Fight = &GameManagerSlot(root.GetEngine());
  cards.m_Player = &CurrentPlayerData;
  auto& cardTooltips = object.Add<TolkTooltipManager>(cards);
  PlaceCardTooltips(object, cardTooltips);
  shell::ReplaceManager(root.m_TooltipManager, cardTooltips);
  auto& persistentUi = object.Add<PersistentUIManager>();
  // Looks for a child of the root named PersistentCanvas. That child has to exist by now, or the
  // common and main canvas references stay unset.
  PlacePersistentUi(object, persistentUi);
  persistentUi.m_LoadingScreenManager.Fill(loading);
  shell::ReplaceManager(root.m_PersistentUIManager, persistentUi);

  PopupsManager& popups = AddPopupsManager(object);
  // Copies the reference the root holds at this moment. Setting the root's addressable manager
  // after this call would not reach the popups.
  popups.m_AddressableManager = root.m_AddressableManager;
  shell::ReplaceManager(root.m_PopupsManager, popups);
  auto& sceneState = object.Add<ShellSceneState>();
  sceneState.m_Root = &root;
  // Popups and persistent UI share one scene state, so both get the same answer about the current
  // scene.
  popups.m_SceneState.Fill(sceneState);
  persistentUi.m_SceneState.Fill(sceneState);
  FillPopupSlots(root.GetEngine(), popups, persistentUi);
  // Click-to-close popups and the home animation queue reach the popup
  // stack, and the close button's input block the input manager, here.
  auto& links = object.Add<ToolkitLinks>();
  links.m_PopupsManager = &popups;
  links.m_InputManager = root.m_InputManager;
  auto& screens = object.Add<SessionScreens>();
  screens.m_PopupsManager = &popups;
  screens.m_PersistentUIManager = &persistentUi;
  screens.m_Input = &SlotsOf(root.GetEngine()).input;
  // Emptied by itself when the root goes.
  net::SessionSlotsOf(root.GetEngine()).screens.Fill(screens);

  AnimatedFlyingItemsManagerServices flights;
  flights.m_Player = &CurrentPlayerData;
  flights.m_Counters.m_Player = &CurrentPlayerData;
  flights.m_Counters.m_AccountTables = &Model::AccountTablesSlot(root.GetEngine());
  auto* flying = object.Get<AnimatedFlyingItemsManager>();
  // A manager already on the object is reused, so there is never a second one. The assignment
  // below goes through the services base class and overwrites only that part of the manager; for
  // one just built with the same services it changes nothing.
  if (flying == nullptr) flying = &object.Add<AnimatedFlyingItemsManager>(flights);
  // One the root holds already (a test's) is handed the same.
  static_cast<AnimatedFlyingItemsManagerServices&>(*flying) = flights;
  BuildFlyingItemsLayout(object, *flying);
  root.m_AnimatedFlyingItemsManager = engine::Ref<engine::Component>(flying);
}

}  // namespace ui
