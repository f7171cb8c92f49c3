#include "core/scene/camera_facing.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

void Billboard::OnEnabled() { m_Camera = engine::Camera::Main(GetEngine()); }

void Billboard::OnLateUpdate() {
  const engine::Camera* camera = m_Camera.Get();
  if (camera == nullptr) return;
  engine::Transform& self = GetObject().GetTransform();
  self.LookAt(self.Position() + camera->GetObject().GetTransform().Forward());
}

void CameraRectController::OnUpdate() {
  const engine::ScreenInfo& screen = GetEngine().GetScreen();
  if (screen.height <= 0) return;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  if (!(m_ReferenceAspect > aspect)) return;
  if (!m_Camera.IsSet()) m_Camera = GetObject().Get<engine::Camera>();
  engine::Camera* camera = m_Camera.Get();
  if (camera == nullptr) return;
  const float bar = (1.0f - aspect / m_LetterboxAspect) * 0.5f;
  camera->viewport = {0.0f, bar, 1.0f, 1.0f - 2.0f * bar};
}
