// The pointer-targeting parts of the battle board (on the physics layers
// of fight/cards/targeting_layers.h): the builders of a spawn point that can
// be aimed at (its handler, marker, target selector and "Targeting"
// collider) and of a side's area zone.
#pragma once

#include "engine/core/vector_math.h"
#include "fight/cards/targeting_layers.h"

namespace engine {
class Object;
}

namespace fight {

class SpawnPointHandler;

// The collider a spawn point is aimed at by: its radius, and the height of
// its centre above the point, at a character's chest; it reaches twice as
// high.
inline constexpr float kTargetingRadius = 0.9f;
inline constexpr float kTargetingHeight = 1.5f;

// Makes `point` a spawn point: its handler with a marker and a target
// selector, and a child "Targeting" collider that a ray through the
// character standing there hits.
SpawnPointHandler& BuildTargetingSpawnPoint(engine::Object& point);
// A box collider of `size` on the side's area layer on `zone`.
void BuildTargetingArea(engine::Object& zone, bool allies, engine::Vec3 size);

}  // namespace fight
