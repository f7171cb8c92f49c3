/*
 * Gathers what the mode screens need from the engine, the manager slots and the session into
 * service structs, and registers the event info and raid lore popups for the menus. The raid entry
 * and training grounds services are handed out for other code to build its screens with.
 */
#include "fight/modes/mode_popups.h"

#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/modes/menus_links.h"
#include "fight/modes/popup_event_info_handler.h"
#include "fight/modes/popup_raid_entry_handler.h"
#include "fight/modes/popup_raid_lore_handler.h"
#include "fight/modes/training_grounds_handler.h"
#include "ui/kit/session_sources.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

PopupEventInfoServices EventInfoServices(engine::Object& root) {
  ManagerSlots& slots = SlotsOf(root.GetEngine());
  PopupEventInfoServices services;
  services.m_Popups = root.Get<ui::PopupsManager>();
  services.m_Input = &slots.input;
  services.m_Backend = ui::kit::SessionBackend();
  services.m_Audio = &slots.audio;
  return services;
}

}  // namespace

// The popups and memory managers are given as lookups that run when called, so a manager created
// later is still found. They capture the engine by reference, so it must outlive the services.
PopupRaidEntryServices RaidEntryServices(engine::Engine& engine) {
  PopupRaidEntryServices services;
  services.m_ServerData = ui::kit::SessionServerData();
  services.m_Sections = &ModeSectionsSlot(engine);
  services.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  services.m_Memory = [&engine] { return engine.FindFirst<MemoryManager>(); };
  return services;
}

TrainingGroundsServices TrainingGroundsServicesOf(engine::Engine& engine) {
  TrainingGroundsServices services;
  services.m_Tutorial = &MenusTutorialSlot(engine);
  services.m_Match = [] { return CurrentMatchManager(); };
  // The nodes get the same tutorial slot as the screen, so the step that gates a click is the step
  // that a selection moves on.
  services.m_Missions.m_Tutorial = services.m_Tutorial;
  services.m_Missions.m_Memory = [&engine] { return engine.FindFirst<MemoryManager>(); };
  return services;
}

void RegisterModePopups(engine::Object& root) {
  ui::RegisterPopup(
      root, ui::PopupKind::EVENT_INFO,
      [services = EventInfoServices(root)](engine::Object& popup) { BuildEventInfoLayout(popup, services); },
      {.scene = ui::PopupScene::MENUS, .stacking = 220});
  ui::RegisterPopup(root, ui::PopupKind::RAID_INFO, BuildRaidLoreLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 150});
}

}  // namespace fight
