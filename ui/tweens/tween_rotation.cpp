/*
 * Turns by speed times frame time: 50 degrees per second over 0.5 s adds 25.
 */
#include "ui/tweens/tween_rotation.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace ui {

void TweenRotation::OnUpdate() {
  const float degrees = GetEngine().GetTime().Delta() * static_cast<float>(m_DegreesPerSecond);
  GetObject().GetTransform().Rotate({0.0f, 0.0f, degrees});
}

}  // namespace ui
