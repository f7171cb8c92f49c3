/*
 * Turns the object each update by rate times frame time, positive about z for clockwise and
 * negative otherwise.
 */
#include "ui/toolkit/faders/ui_rotate.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace ui {

void UIRotate::OnUpdate() {
  const float sign = m_Direction == RotationDirection::CLOCKWISE ? 1.0f : -1.0f;
  GetObject().GetTransform().Rotate({0.0f, 0.0f, sign * m_RotationsPerMinute * GetEngine().GetTime().Delta()});
}

}  // namespace ui
