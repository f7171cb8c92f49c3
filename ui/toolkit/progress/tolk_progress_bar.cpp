/*
 * Moves the bar right by speed times frame time until it reaches the end point, then puts it back;
 * enabling the component also starts it from the beginning.
 */
#include "ui/toolkit/progress/tolk_progress_bar.h"

#include "engine/core/engine.h"

namespace ui {

void TolkProgressBar::Restart() {
  engine::Object* bar = m_BarTransform.Get();
  engine::Object* start = m_StartPoint.Get();
  if (bar == nullptr || start == nullptr) return;
  // Begins m_SizeX left of the start point: 100 with a size of 40 gives 60.
  const float x = start->GetTransform().Position().x - static_cast<float>(m_SizeX);
  bar->GetTransform().SetPosition({x, bar->GetTransform().Position().y, 0.0f});
}

void TolkProgressBar::OnEnabled() { Restart(); }

void TolkProgressBar::OnUpdate() {
  engine::Object* bar = m_BarTransform.Get();
  engine::Object* end = m_EndPoint.Get();
  if (bar == nullptr || end == nullptr) return;
  engine::Transform& t = bar->GetTransform();
  if (t.Position().x < end->GetTransform().Position().x) {
    t.SetPosition(t.Position() + engine::Vec3{static_cast<float>(m_MoveSpeed) * GetEngine().GetTime().Delta(), 0, 0});
  } else {
    Restart();
  }
}

}  // namespace ui
