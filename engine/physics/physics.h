// Ray casts against the enabled colliders of one engine: nearest first,
// filtered by a mask of object layers. The pointer events of the UI layer
// hook their collider hits in here.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/registered_components.h"
#include "engine/physics/raycast.h"

namespace engine {

class Collider;
class Engine;

inline constexpr int kAllLayers = -1;
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

class Physics {
 public:
  explicit Physics(Engine& /*engine*/) {}

  void Add(Collider& c) { colliders_.Add(&c); }
  void Remove(Collider& c) { colliders_.Remove(&c); }

  // Trigger colliders are hit too. Equal distances keep the order the
  // colliders were enabled in.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfiniteDistance,
                                    int layerMask = kAllLayers) const;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfiniteDistance,
                                     int layerMask = kAllLayers) const;

 private:
  RegisteredComponents<Collider> colliders_;
};

// The engine's physics, for callers without it at hand.
Physics& GetPhysics(Engine& engine);

}  // namespace engine
