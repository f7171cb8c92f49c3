// The hero scenes the hero screens load beside the menus, built in code:
// the scene of the hero details (its cutscene controller tagged
// "TimelineController" with its director, the camera rig, the side-panel
// cameras, the final cameras of the unlock cutscenes, the camera chosen by
// hero and the scene art the skill book hides) and the two hero timelines,
// unlock and collection, with their "Camera", "CameraAnimation" and
// "HeroAnimation" tracks and markers.
#pragma once

#include <memory>

#include "engine/anim/timeline.h"
#include "menus/hero_scene/hero_unlocked_timeline_controller.h"
#include "menus/hero_scene/use_camera_depending_on_hero.h"
#include "ui/kit/services.h"

namespace engine {
class Scene;
}

namespace menus {

// What the hero scene's components use of the rest of the game, handed in
// by the scenes' registration (`RegisterHeroScenes`).
struct HeroSceneServices : ui::kit::Services<HeroSceneServices> {
  HeroUnlockedTimelineControllerServices m_Cutscenes;
  UseCameraDependingOnHeroServices m_CameraByHero;
};

inline constexpr const char* kHeroUnlockTimeline = "timeline/hero_unlock";
inline constexpr const char* kHeroCollectionTimeline = "timeline/hero_collection";

// The unlock timeline: texts at 1.5 s, skippable from 2 s, 3 s long; the
// collection one: texts at 0.3 s, skippable from 0.6 s, 1 s long. Both
// markers are retroactive and fire once.
std::shared_ptr<const engine::TimelineAsset> MakeHeroTimeline(bool unlock);

// A hero's details scene: its cameras, the unlock timeline's controller
// and the backdrop the skill book hides, its components handed `services`.
void BuildHeroDetailsScene(engine::Scene& scene, const HeroSceneServices& services);

}  // namespace menus
