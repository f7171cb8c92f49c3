/*
 * Turns each frame's keys, wheel and pointer travel into moves and turns of the viewer's camera
 * object. The set-up stores the viewer, the camera's starting pose and a first pointer position;
 * the frame update then checks that steering is allowed and hands the camera to one steering pass.
 * That pass measures pointer travel against the position saved by the previous update, so the new
 * position may be saved only after it.
 */
#include "tools/character_viewer/cv_camera_manager.h"

#include <utility>

#include "core/performance/performance_settings.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "shell/root/persistent_managers.h"
#include "tools/character_viewer/character_viewer_manager.h"

namespace tools {

namespace {

constexpr int kRightButton = 1;
constexpr int kMiddleButton = 2;

engine::Vec2 PointerPosition() {
  const engine::Vec3 position = GameUtils::GetPointerPosition();
  return {position.x, position.y};
}

}  // namespace

void CVCameraManager::SetUp(CharacterViewerManager& viewer) {
  m_CharacterViewerManager = engine::Ref<CharacterViewerManager>(&viewer);
  if (const engine::Object* camera = m_VirtualCamera.Get()) {
    m_InitialPosition = camera->GetTransform().Position();
    m_InitialRotation = camera->GetTransform().Rotation();
  }
  // Gives the first update a real position to measure from; otherwise its travel would be counted
  // from whatever the field held before.
  m_LastPointerPosition = PointerPosition();
  m_IsSetUp = true;
}

void CVCameraManager::OnUpdate() {
  const engine::Vec2 pointer = PointerPosition();
  const CharacterViewerManager* viewer = m_CharacterViewerManager.Get();
  engine::Object* camera = m_VirtualCamera.Get();
  if (m_IsSetUp && viewer != nullptr && viewer->IsCameraActive() && camera != nullptr) {
    Steer(camera->GetTransform(), pointer, GetEngine().GetTime().Delta());
  }
  // Runs even when steering is skipped, so travel made while the camera was inactive does not
  // arrive as one jump when steering resumes.
  m_LastPointerPosition = pointer;
}

void CVCameraManager::Steer(engine::Transform& camera, engine::Vec2 pointer, float dt) {
  using engine::Key;
  using GameUtils::IsKeyPressed;
  using GameUtils::WasKeyPressedThisFrame;
  if (WasKeyPressedThisFrame(Key::F12)) {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    if (PerformanceSettings* performance = root != nullptr ? root->m_PerformanceSettingsManager.Get() : nullptr) {
      performance->m_ShowFPS = !performance->m_ShowFPS;
    }
    if (CharacterViewerManager* viewer = m_CharacterViewerManager.Get()) viewer->ToggleUI();
  }
  if (WasKeyPressedThisFrame(Key::F)) {
    camera.SetPosition(m_InitialPosition);
    camera.SetRotation(m_InitialRotation);
  }
  // Comes after the F reset, so the axes used below are those of the restored rotation. At speed 5
  // and a frame of 0.02 s the step is 0.1; W and D held together add up to a longer, diagonal
  // step.
  const float step = m_CameraSpeed * dt;
  const std::pair<Key, engine::Vec3> moves[] = {
      {Key::W, camera.Forward() * step}, {Key::A, camera.Right() * -step}, {Key::S, camera.Forward() * -step},
      {Key::D, camera.Right() * step},   {Key::Q, camera.Up() * -step},    {Key::E, camera.Up() * step},
  };
  for (const auto& [key, offset] : moves) {
    if (IsKeyPressed(key)) camera.SetPosition(camera.Position() + offset);
  }
  const float scroll = GameUtils::GetMouseScroll().y;
  if (scroll != 0.0f) camera.SetPosition(camera.Position() + camera.Forward() * (scroll * m_CameraScrollSpeed * dt));
  const engine::Vec2 moved{pointer.x - m_LastPointerPosition.x, pointer.y - m_LastPointerPosition.y};
  if (GameUtils::IsPointerPressed(kRightButton)) {
    // Yaw turns round the world's vertical axis and pitch round the camera's own sideways axis, so
    // repeated turning does not build up roll. A sideways travel of 10 in 0.02 s at speed 20 gives
    // a yaw of 4.
    camera.Rotate({0.0f, moved.x * dt * m_CameraRotationSpeed, 0.0f}, engine::Space::World);
    camera.Rotate({dt * -moved.y * m_CameraRotationSpeed, 0.0f, 0.0f}, engine::Space::Self);
  } else if (GameUtils::IsPointerPressed(kMiddleButton)) {
    camera.SetPosition(camera.Position() + camera.Right() * (-moved.x * m_CameraMouseMovementSpeed * dt));
    camera.SetPosition(camera.Position() + camera.Up() * (-moved.y * m_CameraMouseMovementSpeed * dt));
  }
}

}  // namespace tools
