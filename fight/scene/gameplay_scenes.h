// The scene of a map: the battle map with its set-up object, registered on
// first use. (The fight's logic scene, which names a manager of every room,
// is built at the layer's top: fight/gameplay_logic_scene.h.)
#pragma once

class MapDef;

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

// The scene of the map at its scene reference, registered on first use.
void EnsureMapScene(engine::Engine& engine, const MapDef& map);

}  // namespace fight
