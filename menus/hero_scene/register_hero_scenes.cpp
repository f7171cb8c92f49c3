/*
 * Fills the engine's HeroTimelines with the unlock and collection timelines and registers a
 * builder for each distinct details scene address that the hero definitions name. The services are
 * gathered once and handed to every builder, so all scenes registered in one call share the same
 * hero slot and popup lookup. Timelines and addresses already present are left as they are.
 */
#include "menus/hero_scene/register_hero_scenes.h"

#include <set>
#include <string>

#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "menus/hero_scene/hero_details_scene.h"
#include "menus/hero_scene/hero_timelines.h"
#include "menus/links/hero_shell_links.h"
#include "ui/popups/popups_manager.h"

namespace menus {

HeroSceneServices HeroScenesServices(engine::Engine& engine) {
  HeroSceneServices services;
  services.m_Cutscenes.m_Timelines = &engine.Facility<HeroTimelines>();
  services.m_Cutscenes.m_Heroes = &HeroShellSlot(engine);
  // Found when the unlock cutscene shows its popup, as the persistent root
  // holds it then.
  services.m_Cutscenes.m_Popups = [&engine] { return ui::PopupsManager::Find(engine); };
  services.m_CameraByHero.m_Heroes = &HeroShellSlot(engine);
  return services;
}

void RegisterHeroScenes(engine::Engine& engine) {
  HeroTimelines& timelines = engine.Facility<HeroTimelines>();
  if (timelines.Find(kHeroUnlockTimeline) == nullptr) timelines.Add(kHeroUnlockTimeline, MakeHeroTimeline(true));
  if (timelines.Find(kHeroCollectionTimeline) == nullptr) {
    timelines.Add(kHeroCollectionTimeline, MakeHeroTimeline(false));
  }
  // The set folds heroes that share a details scene into one address; a hero with an empty address
  // adds none.
  std::set<std::string> scenes;
  for (const HeroDef* hero : GameUtils::GameData().GetAllHeroes()) {
    if (hero != nullptr && !hero->m_SceneHeroDetails.empty()) scenes.insert(hero->m_SceneHeroDetails);
  }
  const HeroSceneServices services = HeroScenesServices(engine);
  for (const std::string& address : scenes) {
    if (engine.GetScenes().IsRegistered(address)) continue;
    // The lambda keeps its own copy of the services, so a scene built after this function returns
    // does not reach for a dead local.
    engine.GetScenes().Register(address, address,
                                [services](engine::Scene& scene) { BuildHeroDetailsScene(scene, services); });
  }
}

}  // namespace menus
