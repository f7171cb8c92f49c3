// Rays and ray-cast hits, shared by cameras (a ray through a screen point)
// and physics (what it hits).
#pragma once

#include "engine/core/vector_math.h"

namespace engine {

class Collider;

struct Ray {
  Vec3 origin{};
  Vec3 direction = Vec3::Forward();  // unit length

  Ray() = default;
  Ray(Vec3 from, Vec3 towards) : origin(from), direction(towards.Normalized()) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0.0f;
};

}  // namespace engine
