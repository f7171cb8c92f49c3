/*
 * Resets the rotation on enable, then turns by the negated speed on each update without scaling by
 * frame time.
 */
#include "ui/toolkit/animation/spinning_arrow.h"

#include "engine/core/object.h"
#include "engine/core/quat.h"

namespace ui {

void SpinningArrow::OnEnabled() { GetObject().GetTransform().SetRotation(engine::Quat::Identity()); }

void SpinningArrow::OnUpdate() { GetObject().GetTransform().Rotate({0.0f, 0.0f, -m_Speed}); }

}  // namespace ui
