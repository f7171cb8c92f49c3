/*
 * Converts points between world, viewport and screen space, and builds the matrices and rays of a
 * view. Screen conversions pass through viewport space, where 0 to 1 spans the camera's pixel
 * rectangle, and both directions share the same half extent so that they undo each other. Results
 * are worked out anew on each call from the transform, the public fields and the engine's screen.
 * Enabling registers a camera with the camera system, whose list the static lookups filter.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/camera_system.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// This mirror is its own inverse, so it serves both the world-to-camera and the camera-to-world
// matrix.
Mat4 FlipZ() {
  Mat4 m;
  m.At(2, 2) = -1.0f;
  return m;
}

}  // namespace

Camera* Camera::Main(Engine& engine) {
  for (Camera* c : engine.Facility<CameraSystem>().Cameras()) {
    if (c->IsActiveAndEnabled() && c->GetObject().Tag() == kMainTag) return c;
  }
  return nullptr;
}

std::vector<Camera*> Camera::AllByDepth(Engine& engine) {
  // The system hands out a snapshot, so erasing and sorting here leave the registration order
  // alone.
  std::vector<Camera*> all = engine.Facility<CameraSystem>().Cameras();
  std::erase_if(all, [](Camera* c) { return !c->IsActiveAndEnabled(); });
  // An unstable sort could swap cameras of equal depth and lose the order they were enabled in.
  std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return all;
}

Rect Camera::PixelRect() const {
  const ScreenInfo& screen = GetEngine().GetScreen();
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Mat4 Camera::WorldToCamera() const {
  const Transform& t = GetObject().GetTransform();
  // Unit scale replaces the object's own, so scaling the object does not stretch the view.
  return FlipZ() * Mat4::Trs(t.Position(), t.Rotation(), Vec3::One()).Inverse();
}

Mat4 Camera::CameraToWorld() const {
  const Transform& t = GetObject().GetTransform();
  return Mat4::Trs(t.Position(), t.Rotation(), Vec3::One()) * FlipZ();
}

Vec2 Camera::HalfExtent() const {
  const float aspect = Aspect();
  // Half the vertical angle gives the half height at distance 1: 60 degrees gives tan(30), about
  // 0.577.
  const float h = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad);
  return {h * aspect, h};
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfExtent();
  Mat4 p;
  p.At(0, 0) = 1.0f / half.x;
  p.At(1, 1) = 1.0f / half.y;
  // Both branches map the near plane to depth -1 and the far plane to 1.
  if (orthographic) {
    p.At(2, 2) = -2.0f / (farClip - nearClip);
    p.At(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
  } else {
    p.At(2, 2) = (farClip + nearClip) / (nearClip - farClip);
    p.At(2, 3) = 2.0f * farClip * nearClip / (nearClip - farClip);
    // This row makes w equal to -z, the distance in front, so dividing by w shrinks far things.
    p.At(3, 2) = -1.0f;
    p.At(3, 3) = 0.0f;
  }
  return p;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 v = WorldToCamera().MultiplyPoint(world);
  const float distance = -v.z;
  const Vec2 half = HalfExtent();
  // A perspective view widens with distance, an orthographic one does not. At distance 0 there is
  // nothing to divide by, and the point lands in the viewport's centre.
  const float scale = orthographic ? 1.0f : distance;
  const float nx = scale != 0.0f ? v.x / (half.x * scale) : 0.0f;
  const float ny = scale != 0.0f ? v.y / (half.y * scale) : 0.0f;
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, distance};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
  const Vec2 half = HalfExtent();
  // Here z chooses the depth to unproject at; for a perspective camera, z = 0 collapses every
  // viewport point onto the camera's position.
  const float scale = orthographic ? 1.0f : viewportPoint.z;
  const Vec3 inCamera{(viewportPoint.x * 2.0f - 1.0f) * half.x * scale,
                      (viewportPoint.y * 2.0f - 1.0f) * half.y * scale, -viewportPoint.z};
  return CameraToWorld().MultiplyPoint(inCamera);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewportPoint) const {
  const Rect r = PixelRect();
  return {r.x + viewportPoint.x * r.width, r.y + viewportPoint.y * r.height, viewportPoint.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  const Rect r = PixelRect();
  return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f,
          screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 viewportPoint) const {
  const Vec3 onNear = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClip});
  if (orthographic) return Ray(onNear, GetObject().GetTransform().Forward());
  // The direction runs from the camera's position through the near point, so nearClip must not be
  // 0: the two would coincide.
  return Ray(onNear, onNear - GetObject().GetTransform().Position());
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 v = ScreenToViewportPoint({screen.x, screen.y, 0.0f});
  return ViewportPointToRay({v.x, v.y});
}

void Camera::OnEnabled() { GetEngine().Facility<CameraSystem>().Add(*this); }

void Camera::OnDisabled() { GetEngine().Facility<CameraSystem>().Remove(*this); }

}  // namespace engine
