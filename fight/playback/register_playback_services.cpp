// Where the playback's managers find their services: the engine's seats
// they take and the managers they call, found once where each is added.
// The fight's controller and the persistent root's managers come and go
// with a fight and a reset, so they are answered on each use.
#include "content/convert/active_fight_snapshot.h"
#include "content/memory/memory_manager.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/links/death_effect_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/power_offer_links.h"
#include "fight/links/status_effect_vfx_links.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/playback/death_anim_ui_handler.h"
#include "fight/playback/item_visualization_manager.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/targeting_vfx_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_viewer_link.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace fight {

namespace {

// Hands out a lookup instead of a pointer, so a service set built before a fight starts still
// finds the fight that is running when it is used.
ui::kit::Source<GameManager> RunningFight() {
  return [] { return GameManager::Instance(); };
}

// One manager of the persistent root, while the root lives.
template <class T>
ui::kit::Source<T> OfRoot(engine::Ref<T> shell::PersistentManagers::*member) {
  // Captures only which member to read, never the root itself. A missing root gives null, as does
  // an empty member, so callers have one case to check.
  return [member]() -> T* {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    return root != nullptr ? (root->*member).Get() : nullptr;
  };
}

}  // namespace

// Mixes two kinds of service: the seats, mixer and settings are addresses fixed here, while the
// managers are functions run on each use. The popup and loading screen functions hold the engine
// by reference, so the engine must outlive the returned services.
VisualizationManagerServices FindVisualizationServices(engine::Engine& engine) {
  VisualizationManagerServices services;
  services.m_LinksSeat = &FightPlaybackSlot(engine);
  services.m_PlaybackSeat = &SlotsOf(engine).fightPlayback;
  services.m_SnapshotSeat = &ActiveFightSnapshotSlot(engine);
  services.m_Game = RunningFight();
  services.m_Audio = OfRoot(&shell::PersistentManagers::m_AudioManager);
  services.m_Achievements = OfRoot(&shell::PersistentManagers::m_AchievementsManager);
  services.m_Memory = OfRoot(&shell::PersistentManagers::m_MemoryManager);
  services.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  services.m_LoadingScreen = [&engine] { return engine.FindFirst<ui::LoadingScreenManager>(); };
  services.m_HomeValues = []() -> ui::HomeValues* {
    // The toolkit slots are asked for on each call and may be absent, in which case there are no
    // home values.
    ui::ToolkitSlots* slots = ui::CurrentToolkitSlots();
    return slots != nullptr ? slots->homeValues.Get() : nullptr;
  };
  services.m_Mixer = &SlotsOf(engine).audio;
  services.m_Settings = &SlotsOf(engine).settings;
  return services;
}

// Both seats are addresses inside the engine's slots; the fight and the audio manager are looked
// up when used.
SkillVisualizerServices FindSkillVisualizerServices(engine::Engine& engine) {
  SkillVisualizerServices services;
  services.m_StatusEffectVfxSeat = &StatusEffectVfxSlot(engine);
  services.m_CharacterViewer = &CharacterViewerSlot(engine);
  services.m_Game = RunningFight();
  services.m_Audio = OfRoot(&shell::PersistentManagers::m_AudioManager);
  return services;
}

// Only the running fight is looked up late here; the seat is resolved at once.
TargetingVFXServices FindTargetingVFXServices(engine::Engine& engine) {
  TargetingVFXServices services;
  services.m_Seat = &TargetingEffectsSlot(engine);
  services.m_Game = RunningFight();
  return services;
}

// Needs no manager, just the seat that belongs to this engine.
DeathAnimUIServices FindDeathAnimUIServices(engine::Engine& engine) {
  DeathAnimUIServices services;
  services.m_Seat = &DeathEffectsSlot(engine);
  return services;
}

ItemVisualizationServices FindItemVisualizationServices(engine::Engine& engine) {
  ItemVisualizationServices services;
  services.m_Seat = &PowerOfferSlot(engine);
  services.m_Game = RunningFight();
  // Searches the engine for the memory manager on each use, unlike the visualization services
  // above, which read it from the persistent root and so get null without one.
  services.m_Memory = [&engine] { return engine.FindFirst<MemoryManager>(); };
  return services;
}

}  // namespace fight
