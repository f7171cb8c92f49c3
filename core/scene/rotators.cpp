/*
 * Scales each frame's turn by the frame's game time, so the spin does not depend on the frame
 * rate.
 */
#include "core/scene/rotators.h"

#include "engine/core/engine.h"

void AutoRotator::OnUpdate() {
  GetObject().GetTransform().Rotate({0.0f, m_Speed * GetEngine().GetTime().Delta(), 0.0f});
}

void AutoRotatorZ::OnUpdate() {
  GetObject().GetTransform().Rotate({0.0f, 0.0f, m_Speed * GetEngine().GetTime().Delta()});
}
