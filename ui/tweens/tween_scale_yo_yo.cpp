/*
 * Maps the shared pulse onto a scale range, leaving the object's scale untouched until Scale is
 * called.
 */
#include "ui/tweens/tween_scale_yo_yo.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/tweens/tween_phase.h"

namespace ui {

void TweenScaleYoYo::Scale(float from, float to) {
  m_ScaleTo = to;
  m_ScaleFrom = from;
  m_Scale = from;
  m_Started = true;
}

void TweenScaleYoYo::OnUpdate() {
  if (!m_Started) return;
  // The clock is global, so a pulse started mid-cycle begins at the current phase.
  const float e = tweens::PulsePhase(GetEngine().GetTime().SinceStart(), m_Duration);
  m_Scale = m_ScaleFrom + (m_ScaleTo - m_ScaleFrom) * e;
  GetObject().GetTransform().SetLocalScale({m_Scale, m_Scale, m_Scale});
}

}  // namespace ui
