/*
 * Fits a rectangle into its parent at a fixed ratio; setters only mark the layout dirty, and the
 * rebuilder that enabled fitters register with calls `Apply`.
 */
#include "engine/ui/layout_fitter.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"

namespace engine {

void AspectFitter::SetMode(AspectMode mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  MarkDirty();
}

void AspectFitter::SetAspectRatio(float ratio) {
  if (ratio_ == ratio) return;
  ratio_ = ratio;
  MarkDirty();
}

void AspectFitter::MarkDirty() {
  if (IsCreated()) RectNode::Of(GetObject()).MarkLayoutDirty();
}

void AspectFitter::Apply() {
  RectNode& node = RectNode::Of(GetObject());
  const RectNode* parent = node.ParentNode();
  const Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2{};
  // Recorded even when nothing is fitted; otherwise the rebuilder would see a changed parent and
  // queue this node on every pass.
  fittedFor_ = parentSize;
  if (mode_ != AspectMode::FitInParent || ratio_ <= 0.0f) return;
  Vec2 size{parentSize.x, parentSize.x / ratio_};
  // For a 200 by 50 parent and ratio 2, full width needs height 100, so full height wins: 100 by
  // 50.
  if (parentSize.y * ratio_ < parentSize.x) size = {parentSize.y * ratio_, parentSize.y};
  node.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  node.SetAnchoredPosition({0.0f, 0.0f});
  node.SetSizeDelta(size - parentSize);
}

void AspectFitter::OnEnabled() {
  GetEngine().Facility<LayoutRebuilder>().AddFitter(*this);
  MarkDirty();
}

void AspectFitter::OnDisabled() { GetEngine().Facility<LayoutRebuilder>().RemoveFitter(*this); }

}  // namespace engine
