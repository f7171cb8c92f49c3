/*
 * Two per-frame components built on the camera. The first copies the main camera's view direction
 * onto its own object in the late update; the second recomputes a letterbox viewport on every
 * narrow frame but writes and journals it only when it differs from the camera's current one.
 */
#include "core/scene/camera_facing.h"

#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace {

// "x,y widthxheight" in screen fractions, four places: what the headless run
// shows of a letterboxed camera, since the UI draw list holds no cameras.
std::string ViewportText(const engine::ViewportRect& r) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.4f,%.4f %.4fx%.4f", static_cast<double>(r.x), static_cast<double>(r.y),
                static_cast<double>(r.width), static_cast<double>(r.height));
  return buffer;
}

bool SameViewport(const engine::ViewportRect& a, const engine::ViewportRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void Billboard::OnEnabled() { m_Camera = engine::Camera::Main(GetEngine()); }

void Billboard::OnLateUpdate() {
  const engine::Camera* camera = m_Camera.Get();
  if (camera == nullptr) return;
  engine::Transform& self = GetObject().GetTransform();
  // The target is one forward step from the object itself, so only the camera's direction counts,
  // not where the camera stands: such objects all end up parallel.
  self.LookAt(self.Position() + camera->GetObject().GetTransform().Forward());
}

void CameraRectController::OnUpdate() {
  const engine::ScreenInfo& screen = GetEngine().GetScreen();
  if (screen.height <= 0) return;
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  // A screen at or above the reference aspect returns here, so bars set earlier stay.
  if (!(m_ReferenceAspect > aspect)) return;
  if (!m_Camera.IsSet()) m_Camera = GetObject().Get<engine::Camera>();
  engine::Camera* camera = m_Camera.Get();
  if (camera == nullptr) return;
  // At 1024x768 the aspect is 1.3333; divided by 1.85185 that is 0.72, so each bar takes 0.14 of
  // the height and the view 0.72.
  const float bar = (1.0f - aspect / m_LetterboxAspect) * 0.5f;
  const engine::ViewportRect letterboxed{0.0f, bar, 1.0f, 1.0f - 2.0f * bar};
  // Exact comparison works because an unchanged screen yields the same floats each frame.
  if (SameViewport(camera->viewport, letterboxed)) return;
  camera->viewport = letterboxed;
  GetEngine().GetJournal().Info("camera", "Viewport letterboxed",
                                {{"camera", camera->GetObject().Name()}, {"viewport", ViewportText(letterboxed)}});
}
