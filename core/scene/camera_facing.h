// Components that follow the camera: `Billboard` keeps its object facing the
// way the main camera looks, and `CameraRectController` letterboxes its
// camera on screens narrower than 16:9.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Camera;
}

class Billboard : public engine::Component {
 public:
  // The scene's main camera, taken when the component is enabled.
  engine::Ref<engine::Camera> m_Camera;

  void OnEnabled() override;
  // After all ordinary per-frame work, so that the camera has moved.
  void OnLateUpdate() override;
};

class CameraRectController : public engine::Component {
 public:
  // The camera on the same object unless given.
  engine::Ref<engine::Camera> m_Camera;
  float m_ReferenceAspect = 1.7777778f;
  // The bars are measured against this wider aspect, so that just below
  // 16:9 they are already about 2 % of the height each.
  float m_LetterboxAspect = 1.8518518f;

  void OnUpdate() override;
};
