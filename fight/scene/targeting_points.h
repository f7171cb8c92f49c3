// The pointer-targeting parts of the battle board: the physics layers that
// card drags cast their rays on, and the builders of a spawn point that can
// be aimed at (its handler, marker, target selector and "Targeting"
// collider) and of a side's area zone.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

class SpawnPointHandler;

// "Targeting": one collider under each spawn point.
inline constexpr int kTargetingLayer = 8;
// "Targeting_AOE_Allies": the first player's side of the board.
inline constexpr int kAlliesAreaLayer = 9;
// "Targeting_AOE_Enemies": the second player's side.
inline constexpr int kEnemiesAreaLayer = 10;
// "UI": the power cards shown in 3D, seen through the UI camera.
inline constexpr int kUiLayer = 5;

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
