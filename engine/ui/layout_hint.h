// `LayoutHint`: sizes an object asks of the layout group it sits in (min,
// preferred, flexible per axis; -1 leaves one to the object's other layout
// elements), or that it be left out. `ResolveLayoutSizes` combines the hint
// with the object's other layout elements (a layout group's totals, an
// image's sprite size, a label's text size).
#pragma once

#include "engine/ui/ui_part.h"

namespace engine {

class RectNode;

class LayoutHint final : public UiPart {
 public:
  Role PartRole() const override { return Role::LayoutHint; }
  int LayoutPriority() const override { return priority_; }
  LayoutSizes LayoutInput(Axis axis) const override { return axis == Axis::Horizontal ? width_ : height_; }

  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool value);
  void SetMinWidth(float value) { Set(width_.min, value); }
  void SetMinHeight(float value) { Set(height_.min, value); }
  void SetPreferredWidth(float value) { Set(width_.preferred, value); }
  void SetPreferredHeight(float value) { Set(height_.preferred, value); }
  void SetFlexibleWidth(float value) { Set(width_.flexible, value); }
  void SetFlexibleHeight(float value) { Set(height_.flexible, value); }
  void SetLayoutPriority(int priority);

  void OnEnabled() override { MarkDirty(); }
  void OnDisabled() override { MarkDirty(); }

 private:
  void Set(float& field, float value);
  void MarkDirty();

  LayoutSizes width_;
  LayoutSizes height_;
  bool ignoreLayout_ = false;
  int priority_ = 1;
};

// What a layout group uses of a child along an axis: preferred is at least
// min; flexible is 0 when nothing gives one.
struct ResolvedSizes {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
};

ResolvedSizes ResolveLayoutSizes(const RectNode& node, Axis axis);
// An enabled hint on the object asks to be left out of layouts.
bool IgnoresLayout(const RectNode& node);

}  // namespace engine
