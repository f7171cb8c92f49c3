// `HitSource`: what else than UI graphics can be under a pointer. Each event
// camera's `PhysicsRaycaster` is one (a ray from the camera through the
// screen point against the colliders); pointer events put its hits after
// the graphics, nearest first.
#pragma once

#include <vector>

#include "engine/input/pointer_event.h"

namespace engine {

class HitSource {
 public:
  virtual ~HitSource() = default;
  // Appends what lies under the screen point, with distances from the
  // event camera.
  virtual void CollectHits(Vec2 screenPoint, std::vector<PointerHit>& out) = 0;
};

}  // namespace engine
