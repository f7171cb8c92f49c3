// The hero scenes' registration: the builders of the heroes' details scenes,
// each handed the scene's services, and the two hero timelines.
#pragma once

namespace engine {
class Engine;
}

namespace menus {

struct HeroSceneServices;

// What the hero scene's components use, as the engine holds it.
HeroSceneServices HeroScenesServices(engine::Engine& engine);

// Registers the scene builders of the heroes' details scenes and adds the
// hero timelines; safe to call more than once.
void RegisterHeroScenes(engine::Engine& engine);

}  // namespace menus
