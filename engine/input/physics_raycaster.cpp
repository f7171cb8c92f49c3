#include "engine/input/physics_raycaster.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/input/ui_input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace engine {

void PhysicsRaycaster::OnEnabled() { GetEngine().Facility<UiInput>().Pointers().AddHitSource(*this); }

void PhysicsRaycaster::OnDisabled() { GetEngine().Facility<UiInput>().Pointers().RemoveHitSource(*this); }

void PhysicsRaycaster::CollectHits(Vec2 screenPoint, std::vector<PointerHit>& out) {
  const Camera* camera = GetObject().Get<Camera>();
  if (camera == nullptr || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint)) return;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // The ray leaves from the near plane; what lies beyond the far plane is not
  // drawn, so it is not hit either.
  const float ahead = Vec3::Dot(ray.direction, GetObject().GetTransform().Forward());
  if (ahead <= 0.0f) return;
  const float range = (camera->farClip - camera->nearClip) / ahead;
  for (const RaycastHit& hit : GetPhysics(GetEngine()).RaycastAll(ray, range, eventMask)) {
    out.push_back(PointerHit{&hit.collider->GetObject(), hit.collider, hit.distance, hit.point, false});
  }
}

}  // namespace engine
