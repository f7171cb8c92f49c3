// The scenes of a fight: the logic scene (desktop and phone) with the fight
// controller, its tutorial, the playback, the character manager and the
// fight screen; and a map's scene: the battle map with its set-up object.
#pragma once

class MapDef;

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace fight {

// Registers "Gameplay-Logic_Desktop" and "Gameplay-Logic_Mobile".
void RegisterGameplayLogicScenes(engine::Engine& engine);
// The scene of the map at its scene reference, registered on first use.
void EnsureMapScene(engine::Engine& engine, const MapDef& map);
// What the logic scene's builder puts in `scene`.
void BuildGameplayLogic(engine::Scene& scene);

}  // namespace fight
