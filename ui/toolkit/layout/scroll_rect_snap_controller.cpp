/*
 * `Snap` starts a task that sets the position once a frame, computed from the starting position
 * and the elapsed time, so changes made by others in between are overwritten.
 */
#include "ui/toolkit/layout/scroll_rect_snap_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"

namespace ui {

void ScrollRectSnapController::OnStart() {
  m_ScrollView = GetObject().Get<engine::ScrollView>();
  m_IsSnapping = false;
}

void ScrollRectSnapController::Snap(float target, std::function<void()> callback) {
  if (m_IsSnapping) return;
  GetEngine().StartTask(*this, SnapRoutine(target, std::move(callback)));
}

engine::Task ScrollRectSnapController::SnapRoutine(float target, std::function<void()> callback) {
  m_IsSnapping = true;
  if (!m_ScrollView.IsSet()) m_ScrollView = GetObject().Get<engine::ScrollView>();
  engine::ScrollView* view = m_ScrollView.Get();
  const float initial = view != nullptr ? view->VerticalNormalizedPosition() : 0.0f;
  const float initialTime = GetEngine().GetTime().SinceStart();
  for (;;) {
    co_await engine::NextFrame();
    const float t = m_TotalTime > 0.0f ? (GetEngine().GetTime().SinceStart() - initialTime) / m_TotalTime : 1.0f;
    // Read again after every wait, since the view may be gone by then; the snap still runs to its
    // end and calls back.
    if ((view = m_ScrollView.Get()) != nullptr) {
      view->SetVerticalNormalizedPosition(initial + std::clamp(t, 0.0f, 1.0f) * (target - initial));
    }
    if (t >= 1.0f) {
      // Cleared before the callback so that the callback can start the next snap.
      m_IsSnapping = false;
      if (callback) callback();
      co_return;
    }
  }
}

}  // namespace ui
