// Where the battle scene's services are found: the engine's seats its
// character views, their manager and the map's cutscene player are handed,
// once by the registration of the views' templates and by the builders of
// the fight's scenes.
#include "core/settings/settings.h"
#include "core/slots/engine_slot.h"
#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "fight/links/board_screen_links.h"
#include "fight/links/death_effect_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/status_effect_vfx_links.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/character_viewer_link.h"
#include "fight/scene/timeline_controller.h"

namespace fight {

CharacterViewServices FindCharacterViewServices(engine::Engine& engine) {
  CharacterViewServices services;
  CharacterHandlerServices& view = services.m_Handler;
  view.m_Controller = &FightControllerSlot(engine);
  view.m_Playback = &FightPlaybackSlot(engine);
  view.m_Screen = &EngineSlot<BoardScreenLinks>(engine);
  view.m_DeathEffects = &DeathEffectsSlot(engine);
  view.m_StatusEffectVfx = &StatusEffectVfxSlot(engine);
  view.m_Targeting = &TargetingEffectsSlot(engine);
  view.m_TutorialRules = &EngineSlot<TutorialRulesLinks>(engine);
  view.m_Viewer = &CharacterViewerSlot(engine);
  services.m_StatusEffects.m_Settings = &SlotsOf(engine).settings;
  return services;
}

CharacterManagerServices FindCharacterManagerServices(engine::Engine& engine) {
  CharacterManagerServices services;
  services.m_Controller = &FightControllerSlot(engine);
  services.m_Playback = &FightPlaybackSlot(engine);
  return services;
}

TimelineControllerServices FindTimelineControllerServices(engine::Engine& engine) {
  TimelineControllerServices services;
  services.m_Settings = &SlotsOf(engine).settings;
  services.m_Screen = &EngineSlot<BoardScreenLinks>(engine);
  services.m_Controller = &FightControllerSlot(engine);
  return services;
}

}  // namespace fight
