// `CVCameraManager`: the character viewer's free camera. W, A, S, D, Q and E
// fly it along its own axes, the wheel moves it forward, the right mouse
// button (or a touch) turns it and the middle button pans it; F puts it back
// where the set-up found it and F12 flips the frame-rate display and the
// overlay. It has no bounds, and does nothing while a skill search field is
// being edited or before its set-up; the pointer position is recorded every
// frame all the same.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace tools {

class CharacterViewerManager;

class CVCameraManager : public engine::Component {
 public:
  engine::Ref<engine::Object> m_VirtualCamera;
  float m_CameraSpeed = 5.0f;
  float m_CameraRotationSpeed = 20.0f;
  float m_CameraScrollSpeed = 200.0f;
  float m_CameraMouseMovementSpeed = 1.0f;
  engine::Ref<CharacterViewerManager> m_CharacterViewerManager;
  bool m_IsSetUp = false;
  engine::Vec3 m_InitialPosition;
  engine::Quat m_InitialRotation;
  engine::Vec2 m_LastPointerPosition;

  void SetUp(CharacterViewerManager& viewer);
  void OnUpdate() override;

 private:
  void Steer(engine::Transform& camera, engine::Vec2 pointer, float dt);
};

}  // namespace tools
