/*
 * Checks the screen on every update and, when something differs from the last check, sets the
 * chosen offsets from the unsafe insets. OnStart clears the remembered values and finds the
 * rectangle and canvas before its own first check.
 */
#include "ui/toolkit/layout/extend_to_unsafe_area.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "ui/toolkit/geometry/rect_transform_helper.h"

namespace ui {

void ExtendToUnsafeArea::OnStart() {
  lastSafeArea_ = {};
  lastWidth_ = 0;
  lastHeight_ = 0;
  rect_ = GetObject().Get<engine::RectNode>();
  canvas_ = GetObject().GetInParent<engine::Canvas>();
  ExtendUnsafeArea();
}

void ExtendToUnsafeArea::ExtendUnsafeArea() {
  const engine::ScreenInfo& screen = GetEngine().GetScreen();
  const engine::Rect safe = screen.SafeArea();
  if (safe.x != lastSafeArea_.x || safe.height != lastSafeArea_.height || safe.width != lastSafeArea_.width ||
      safe.y != lastSafeArea_.y || screen.width != lastWidth_ || screen.height != lastHeight_) {
    ApplySafeArea(safe, screen.width, screen.height);
  }
  lastSafeArea_ = safe;
  lastWidth_ = screen.width;
  lastHeight_ = screen.height;
}

void ExtendToUnsafeArea::ApplySafeArea(const engine::Rect& safe, int width, int height) {
  engine::RectNode* rect = rect_.Get();
  if (rect == nullptr) return;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  auto scale = [this] {
    const engine::Canvas* canvas = canvas_.Get();
    // Without a canvas, one screen pixel counts as one UI unit.
    return canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
  };
  if (m_ExtendLeft) RectTransformHelper::SetLeft(*rect, -safe.x / scale());
  // Negative values push an edge outwards: on a 2400 wide screen with a safe area from 100 to 2300
  // and a scale of 2, left and right both become -50.
  if (m_ExtendRight) RectTransformHelper::SetRight(*rect, -(w - (safe.width + safe.x)) / scale());
  if (m_ExtendTop) RectTransformHelper::SetTop(*rect, -(h - (safe.height + safe.y)) / scale());
  if (m_ExtendBottom) RectTransformHelper::SetBottom(*rect, -safe.y / scale());
}

}  // namespace ui
