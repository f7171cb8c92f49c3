// `Camera`: a view of the world with real projection maths (perspective or
// orthographic), a viewport on the screen, a depth that orders cameras and a
// type the render pipeline reads. Screen points are pixels with the origin
// at the bottom left; z is the distance in front of the camera along its
// forward axis. The screen comes from the engine's device screen.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/device_profile.h"
#include "engine/core/quat.h"
#include "engine/physics/raycast.h"

namespace engine {

class Engine;

enum class CameraType { Game = 1, SceneView = 2, Preview = 4, VR = 8, Reflection = 16 };

// Normalised: (0, 0, 1, 1) is the whole screen.
struct ViewportRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 1.0f;
  float height = 1.0f;
};

class Camera : public Component {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height, world units
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  ViewportRect viewport{};
  float depth = 0.0f;
  CameraType type = CameraType::Game;
  Color background = Color::Black();

  // The first enabled camera tagged "MainCamera", in the order cameras were
  // enabled; null when none.
  static Camera* Main(Engine& engine);
  // Enabled cameras by depth, then the order they were enabled.
  static std::vector<Camera*> AllByDepth(Engine& engine);

  Rect PixelRect() const;
  float Aspect() const;

  // The view's matrices, in the engine's convention: camera space looks down
  // its negative z, so the camera-to-world matrix flips z.
  Mat4 WorldToCamera() const;
  Mat4 CameraToWorld() const;
  Mat4 Projection() const;

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewportPoint) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewportPoint) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  // From the near plane through the point: spreading out for a perspective
  // camera, along the forward axis for an orthographic one.
  Ray ScreenPointToRay(Vec2 screen) const;
  Ray ViewportPointToRay(Vec2 viewportPoint) const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Half the view's width and height at distance 1 (perspective) or in
  // world units (orthographic).
  Vec2 HalfExtent() const;
};

}  // namespace engine
