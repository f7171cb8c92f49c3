// Where the fight screen's widgets find their services: the engine's seats
// they read, found once as the screen builds them.
#include "content/memory/memory_manager.h"
#include "core/settings/settings.h"
#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/hud/combat_log_entries.h"
#include "fight/links/hand_play_links.h"
#include "fight/links/hud_screen_links.h"
#include "fight/widgets/combat_log_manager.h"
#include "fight/widgets/emote_view.h"
#include "fight/widgets/gameplay_emotes_manager.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popups_manager.h"

namespace fight {

// The result holds addresses taken from the engine's slots and a callable that refers to the
// engine, so it must not outlive `engine`.
CombatLogServices FindCombatLogServices(engine::Engine& engine) {
  CombatLogServices services;
  services.m_Settings = &SlotsOf(engine).settings;
  services.m_Entries.m_HandPlay = &HandPlaySlot(engine);
  services.m_Entries.m_HudScreen = &EngineSlot<HudScreenLinks>(engine);
  // Runs the lookup at each call instead of now, so the answer follows the popups manager of that
  // moment.
  services.m_Entries.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  return services;
}

// As with the combat log, the settings and views are addresses reached through the engine and are
// valid only as long as it is.
GameplayEmotesServices FindEmotesServices(engine::Engine& engine) {
  GameplayEmotesServices services;
  services.m_Settings = &SlotsOf(engine).settings;
  services.m_Views = &engine.Facility<FightScreenSlots>().emoteViews;
  // The persistent root's, while it lives.
  services.m_Memory = []() -> MemoryManager* {
    // The root is asked for at each call and may be absent, so callers must be ready for null.
    const shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return root != nullptr ? root->m_MemoryManager.Get() : nullptr;
  };
  return services;
}

GameplayHUDServices FindGameplayHUDServices(engine::Engine& engine) {
  GameplayHUDServices services;
  // Only the slot's address is kept, so whatever fills it later is seen through it.
  services.m_Menus = &SlotsOf(engine).menus;
  return services;
}

}  // namespace fight
