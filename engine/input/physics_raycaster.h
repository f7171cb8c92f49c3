// `PhysicsRaycaster`: sits on a camera object and lets pointer events reach
// colliders. While enabled it is one of the pointer module's hit sources: a
// screen point inside the camera's viewport casts a ray from the camera
// through it against the colliders on the event layers, within the camera's
// clip range, and the hits come after the UI graphics, nearest first.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/input/hit_source.h"
#include "engine/physics/physics.h"

namespace engine {

class PhysicsRaycaster : public Component, public HitSource {
 public:
  // The object layers whose colliders take pointer events.
  int eventMask = kAllLayers;

  void CollectHits(Vec2 screenPoint, std::vector<PointerHit>& out) override;

  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
