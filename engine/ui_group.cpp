/*
 * Combines the groups that apply to an object, nearest first, and finds a clip's padded area on
 * screen.
 */
#include "engine/ui_group.h"

#include "engine/object.h"
#include "engine/rect_node.h"

namespace engine {

GroupEffect GroupEffectAt(const Object& object) {
  GroupEffect effect;
  for (const Object* o = &object; o != nullptr; o = o->Parent()) {
    bool stop = false;
    for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
      const auto* group = dynamic_cast<const UiGroup*>(&o->ComponentAt(i));
      // Apply comes first in the ||, so the object's other enabled groups still count after one
      // asks to stop.
      if (group != nullptr && group->Enabled()) stop = effect.Apply(*group) || stop;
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
  // 100 units shown as 200 give 2, so a padding of 10 takes off 20; a size of 0 would divide by
  // zero.
  const float sy = size.y != 0.0f ? r.height / size.y : 1.0f;
  return RectFromEdges(r.x + padding_.left * sx, r.y + padding_.bottom * sy, XMax(r) - padding_.right * sx,
      YMax(r) - padding_.top * sy);
}

}  // namespace engine
