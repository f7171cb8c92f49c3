/*
 * Carries points between world space, the screen and UI rectangles. A projection takes two steps:
 * one camera turns the world point into a screen point, then a second camera or a parent rectangle
 * turns that into the target space. The main and UI cameras are looked up anew on each call, and
 * when one is missing the helper hands back its input or changes nothing. No state is kept between
 * calls.
 */
#include "core/utils/geometry.h"

#include <algorithm>
#include <string>

#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_node.h"

namespace GameUtils {

engine::Vec3 GetCentroid(const std::vector<engine::Vec3>& points) {
  if (points.empty()) return {};
  engine::Vec3 sum{};
  for (const engine::Vec3& p : points) sum = sum + p;
  const float count = static_cast<float>(points.size());
  return {sum.x / count, sum.y / count, sum.z / count};
}

void RotateTowards(engine::Transform& transform, engine::Vec3 target, float speed) {
  const engine::Vec3 offset = target - transform.Position();
  // Squared lengths are compared, which saves a square root. An offset this short has no usable
  // direction to normalize, so the rotation stays as it is.
  if (offset.SqrLength() < 0.00001f * 0.00001f) return;
  engine::Engine* engine = engine::Engine::Current();
  // Without a current engine the factor is 0 and the rotation stays put. With a frame of 0.02 and
  // speed 5 the factor is 0.1, a tenth of the remaining turn.
  const float delta = engine != nullptr ? engine->GetTime().Delta() : 0.0f;
  const engine::Quat look = engine::Quat::LookRotation(offset.Normalized());
  transform.SetRotation(engine::Quat::Slerp(transform.Rotation(), look, delta * speed));
}

engine::Vec3 WorldToUIWorldPoint(engine::Vec3 worldPoint) {
  const engine::Camera* main = GetMainCamera();
  const engine::Camera* ui = GetUICamera();
  if (main == nullptr || ui == nullptr) return worldPoint;
  return ui->ScreenToWorldPoint(main->WorldToScreenPoint(worldPoint));
}

void ShakeCamera(float strength, float duration) {
  if (Cameras* cameras = RequireCurrent(&ManagerSlots::cameras, "cameras", "ShakeCamera")) {
    cameras->ShakeCamera(strength, duration);
  }
}

std::vector<engine::Object*> SortByScreenX(const std::vector<engine::Object*>& objects) {
  const engine::Camera* main = GetMainCamera();
  if (main == nullptr) return objects;
  std::vector<engine::Object*> sorted(objects);
  // The comparison follows both pointers, so the list must hold no null objects.
  std::stable_sort(sorted.begin(), sorted.end(), [main](const engine::Object* a, const engine::Object* b) {
    return main->WorldToScreenPoint(a->GetTransform().Position()).x <
           main->WorldToScreenPoint(b->GetTransform().Position()).x;
  });
  return sorted;
}

float GetFloorDistance(const engine::Object& object) {
  const engine::Vec3 from = object.GetTransform().Position();
  if (from.y <= 0.0f) return 0.0f;
  // The ray is as long as the object is high, so it ends at height 0: from y 3 with a collider
  // surface at y 1 the answer is 2. A miss reads as 0, like an object at height 0.
  const auto hit = engine::GetPhysics(object.GetEngine()).Raycast(engine::Ray(from, {0.0f, -1.0f, 0.0f}), from.y);
  const float distance = hit ? hit->distance : 0.0f;
  GameLog::Log("Floor distance: " + std::to_string(distance));
  return distance;
}

void PlaceOverWorldObject(const engine::Object& object, engine::RectNode& rect, const engine::RectNode& parentRect,
                          bool zeroX, float yOffset, bool copySize) {
  const engine::Camera* main = GetMainCamera();
  if (main == nullptr) return;
  const engine::Vec3 screen = main->WorldToScreenPoint(object.GetTransform().Position());
  const engine::Vec2 local = parentRect.ScreenToLocal({screen.x, screen.y});
  // A local point (30, 12) with zeroX and a yOffset of 40 gives (0, 52, 0).
  rect.GetObject().GetTransform().SetLocalPosition({zeroX ? 0.0f : local.x, local.y + yOffset, 0.0f});
  if (copySize) {
    if (const auto* own = object.Get<engine::RectNode>()) rect.SetSizeDelta(own->SizeDelta());
  }
}

engine::Vec3 WorldToCanvasWorldPoint(engine::Vec3 point, const engine::Camera& worldCamera,
                                     const engine::Camera& canvasCamera) {
  engine::Vec3 screen = worldCamera.WorldToScreenPoint(point);
  const engine::Vec3 between =
      worldCamera.GetObject().GetTransform().Position() - canvasCamera.GetObject().GetTransform().Position();
  // The depth from worldCamera is replaced before the way back: cameras at (0, 0, -10) and (0, 0,
  // 0) give a depth of 10, whatever the point's own depth was.
  screen.z = between.Length();
  return canvasCamera.ScreenToWorldPoint(screen);
}

void PlaceAboveRect(const engine::Object& object, engine::Object& placed, float offset) {
  const engine::Vec3 local = object.GetTransform().LocalPosition();
  placed.GetTransform().SetLocalPosition({0.0f, local.y + offset, local.z});
}

}  // namespace GameUtils
