// The fight's logic scene (desktop and phone): the fight controller, its
// tutorial, the playback, the character manager and the fight screen.
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace fight {

// Registers "Gameplay-Logic_Desktop" and "Gameplay-Logic_Mobile".
void RegisterGameplayLogicScenes(engine::Engine& engine);
// What the logic scene's builder puts in `scene`.
void BuildGameplayLogic(engine::Scene& scene);

}  // namespace fight
