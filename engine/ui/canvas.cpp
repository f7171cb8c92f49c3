/*
 * Answers which canvas governs an object by climbing its parents, and derives sorting order and
 * scale from that answer. Canvas keeps no pointer to its parent canvas, so each query walks the
 * tree anew and follows activation and reparenting. Enabling and disabling keep the node's canvas
 * pointer and the screen's canvas list in step with the component.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/exact_component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"

namespace engine {

Canvas* Canvas::ParentCanvas() const {
  for (Object* o = GetObject().Parent(); o != nullptr; o = o->Parent()) {
    if (!o->ActiveInTree()) continue;
    // Every frame's walk asks this for each canvas and placed root.
    if (Canvas* c = ExactComponent<Canvas>(*o); c != nullptr && c->IsActiveAndEnabled()) return c;
  }
  return nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

const Canvas* Canvas::RootCanvas() const {
  const Canvas* c = this;
  while (const Canvas* parent = c->ParentCanvas()) c = parent;
  return c;
}

// Without an override the question passes upward until a canvas overrides or has no parent canvas:
// under a popup overriding with 10, a plain nested canvas answers 10 whatever its own order.
int Canvas::SortingOrder() const {
  if (overrideSorting_) return sortingOrder_;
  const Canvas* parent = ParentCanvas();
  return parent != nullptr ? parent->SortingOrder() : sortingOrder_;
}

float Canvas::ScaleFactor() const { return RootCanvas()->RootScaleFactor(); }

float Canvas::RootScaleFactor() const {
  if (const UiScaler* scaler = ExactComponent<UiScaler>(GetObject()); scaler != nullptr && scaler->Enabled()) {
    const ScreenInfo& screen = GetEngine().GetScreen();
    return scaler->ComputeScale({static_cast<float>(screen.width), static_cast<float>(screen.height)});
  }
  return scaleFactor_;
}

void Canvas::OnEnabled() {
  RectNode& node = RectNode::Of(GetObject());
  node.canvas_ = this;
  // The canvases below it are no longer roots, or are again.
  GetObject().MarkForPlacement(true);
  GetEngine().Facility<UiScreen>().AddCanvas(*this);
  node.MarkLayoutDirty();
}

void Canvas::OnDisabled() {
  // Cleared only while it still names this canvas, so a pointer set by another one survives.
  if (RectNode* node = GetObject().Get<RectNode>(); node != nullptr && node->canvas_ == this) node->canvas_ = nullptr;
  GetObject().MarkForPlacement(true);
  GetEngine().Facility<UiScreen>().RemoveCanvas(*this);
}

float UiScaler::ComputeScale(Vec2 screen) const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  // A reference side of zero or less gives no usable ratio, so the scale falls back to 1.
  if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) return 1.0f;
  const float byWidth = screen.x / referenceResolution_.x;
  const float byHeight = screen.y / referenceResolution_.y;
  // The pure ends are the plain ratios, so that 1280 x 720 against 1920 x
  // 1080 gives exactly 720 / 1080f.
  if (match_ <= 0.0f) return byWidth;
  if (match_ >= 1.0f) return byHeight;
  // Blending the logarithms gives a geometric mean: ratios 2 and 1 at match 0.5 give 2^0.5, about
  // 1.41, not 1.5.
  const float logWidth = std::log2(byWidth);
  const float logHeight = std::log2(byHeight);
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine
