// Where the fight tutorial's services are found: the engine's seats and
// fight options its manager is handed, once by the builder of the fight's
// logic scene.
#include "engine/core/engine.h"
#include "fight/links/fight_playback_links.h"
#include "fight/screen/fight_options.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "ui/popups/popups_manager.h"

namespace fight {

GameplayTutorialManagerServices FindGameplayTutorialServices(engine::Engine& engine) {
  GameplayTutorialManagerServices services;
  services.m_Playback = &FightPlaybackSlot(engine);
  services.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  services.m_Options = &engine.Facility<FightOptions>();
  return services;
}

}  // namespace fight
