/*
 * Stores the sizes an object asks for and combines them with those of its other parts. Layout
 * groups call `ResolveLayoutSizes` for children they control and `IgnoresLayout` while gathering;
 * a changed hint marks the node dirty so that they ask again.
 */
#include "engine/ui/layout_hint.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"

namespace engine {

void LayoutHint::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  MarkDirty();
}

void LayoutHint::SetIgnoreLayout(bool value) {
  if (ignoreLayout_ == value) return;
  ignoreLayout_ = value;
  MarkDirty();
}

void LayoutHint::SetLayoutPriority(int priority) {
  if (priority_ == priority) return;
  priority_ = priority;
  MarkDirty();
}

void LayoutHint::MarkDirty() {
  if (RectNode* node = PartNode()) node->MarkLayoutDirty();
}

namespace {

// The value of one size property: the highest priority that gives it (at
// least 0) wins, and within that priority the largest.
struct Pick {
  int priority = -1;
  float value = -1.0f;

  void Offer(int p, float v) {
    // A negative value means not given, so it can't block a lower priority. A preferred size of 80
    // at priority 1 beats 120 at priority 0, but at equal priority 120 wins.
    if (v < 0.0f) return;
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority && v > value) {
      value = v;
    }
  }
};

}  // namespace

ResolvedSizes ResolveLayoutSizes(const RectNode& node, Axis axis) {
  Pick min;
  Pick preferred;
  Pick flexible;
  for (const NodePart& entry : node.Parts()) {
    const UiPart* part = entry.part;
    if (!part->Enabled()) continue;
    const int priority = part->LayoutPriority();
    if (priority < 0) continue;
    const LayoutSizes sizes = part->LayoutInput(axis);
    min.Offer(priority, sizes.min);
    preferred.Offer(priority, sizes.preferred);
    flexible.Offer(priority, sizes.flexible);
  }
  ResolvedSizes resolved;
  resolved.min = min.value < 0.0f ? 0.0f : min.value;
  resolved.preferred = preferred.value < 0.0f ? 0.0f : preferred.value;
  // Each property is picked on its own, so the minimum may come from another part than the
  // preferred size and exceed it.
  if (resolved.preferred < resolved.min) resolved.preferred = resolved.min;
  resolved.flexible = flexible.value < 0.0f ? 0.0f : flexible.value;
  return resolved;
}

bool IgnoresLayout(const RectNode& node) {
  for (const NodePart& entry : node.Parts()) {
    if (entry.role == UiPart::Role::LayoutHint && entry.part->Enabled() &&
        static_cast<const LayoutHint*>(entry.part)->IgnoreLayout())
      return true;
  }
  return false;
}

}  // namespace engine
