/*
 * Folds the groups above an object into one effect and finds a clip's padded screen area, both
 * through RectNode.
 */
#include "engine/ui/ui_group.h"

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"

namespace engine {

GroupEffect GroupEffectAt(const Object& object) {
  GroupEffect effect;
  for (const Object* o = &object; o != nullptr; o = o->Parent()) {
    const RectNode* node = o->Get<RectNode>();
    if (node == nullptr) continue;
    bool stop = false;
    for (const NodePart& entry : node->Parts()) {
      if (entry.role == UiPart::Role::Group && entry.part->Enabled()) {
        // Apply stands left of the || so every enabled group here is folded in, even after one
        // asks to stop.
        stop = effect.Apply(*static_cast<const UiGroup*>(entry.part)) || stop;
      }
    }
    if (stop) break;
  }
  return effect;
}

Rect RectClip::ScreenArea() const {
  const RectNode* node = GetObject().Get<RectNode>();
  if (node == nullptr) return {};
  const Rect r = node->ScreenRect();
  const Vec2 size = node->Size();
  // Padding is in the node's own units; the screen rectangle is scaled.
  const float sx = size.x != 0.0f ? r.width / size.x : 1.0f;
  const float sy = size.y != 0.0f ? r.height / size.y : 1.0f;
  // A node 200 units wide and 400 pixels on screen scales by 2, so left padding 10 insets 20
  // pixels.
  return RectFromEdges(r.x + padding_.left * sx, r.y + padding_.bottom * sy, XMax(r) - padding_.right * sx,
                       YMax(r) - padding_.top * sy);
}

}  // namespace engine
