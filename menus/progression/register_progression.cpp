/*
 * Connects the progression screens to the rest of the client at start-up. Pointers to the root's
 * managers are gathered into service bundles, which are then handed to the builders of the popups,
 * the widget templates and the section. The managers have to be in place on the root before
 * registration, because the bundles copy the pointers as they are at that moment.
 */
#include "menus/progression/register_progression.h"

#include "content/memory/memory_manager.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "menus/home/home_link.h"
#include "menus/links/menus_shell_links.h"
#include "menus/progression/road/popup_progression_handler.h"
#include "menus/progression/road/progression_layout.h"
#include "menus/progression/season/quillmar_road_info_handler.h"
#include "menus/progression/season/season_popup_layouts.h"
#include "menus/progression/widgets/end_match_widget_templates.h"
#include "menus/progression/widgets/trophies_progress_bar_handler.h"
#include "menus/section_registry.h"
#include "net/session/server_data_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

// The nested bundles are filled from fields of the outer one, so those fields must be assigned
// first; moving a nested line above its source would copy a null.
PopupProgressionServices ProgressionRoadServices(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  PopupProgressionServices services;
  // Keeps the address of the slot and not a value read from it now, so later changes to the slot
  // are seen.
  services.m_Shell = &MenusShellSlot(root.GetEngine());
  services.m_Popups = object.Get<ui::PopupsManager>();
  services.m_TreasureRoom = root.m_TreasureRoomHelperManager.Get();
  services.m_Memory = root.m_MemoryManager.Get();
  services.m_ServerData = root.m_ServerDataManager.Get();
  services.m_Slots.m_Shell = services.m_Shell;
  services.m_Slots.m_Flights = object.Get<ui::AnimatedFlyingItemsManager>();
  services.m_Slots.m_ServerData = services.m_ServerData;
  services.m_Info.m_Memory = services.m_Memory;
  services.m_Info.m_ItemTiles.m_Popups = services.m_Popups;
  // The HUD is searched for at each call, not once here, so one created later can still be found.
  // The engine is captured by reference and must outlive the bundle.
  services.m_Info.m_ItemTiles.m_Huds = [&engine = root.GetEngine()] {
    return engine.FindFirst<fight::GameplayHUDManager>();
  };
  services.m_Countdown.m_ServerData = services.m_ServerData;
  return services;
}

TrophiesProgressBarServices TrophyBarServices(shell::PersistentManagers& root) {
  TrophiesProgressBarServices services;
  services.m_Memory = root.m_MemoryManager.Get();
  services.m_ServerData = root.m_ServerDataManager.Get();
  services.m_Home = &root.GetEngine().Facility<HomeLink>();
  return services;
}

void RegisterProgression(shell::PersistentManagers& root) {
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::END_SEASON, BuildEndOfSeasonPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 260});
  QuillmarRoadInfoServices quillmar;
  quillmar.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  // The builder holds its own copy of `quillmar`, since the local is gone once this function
  // returns.
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::QUILLMAR_ROAD,
                    [quillmar](engine::Object& popup) { BuildQuillmarRoadPopupLayout(popup, quillmar); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 330, .onDemand = true});
  RegisterEndMatchWidgetTemplates(root.GetEngine(), TrophyBarServices(root));
  RegisterSection(root.GetEngine(), SECTIONS::PROGRESSION,
                  [services = ProgressionRoadServices(root)](engine::Object& section) {
                    BuildProgressionSection(section, services);
                  },
                  {.header = false,
                   .onDemand = true,
                   .headerBar = SectionHeaderBar::Hidden,
                   .back = {.to = SECTIONS::HOME},
                   .open = [](MenusShellLinks& shell) { shell.SetProgressionSection(); }});
}

}  // namespace menus
