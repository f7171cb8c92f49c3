/*
 * Creates a named child with a rectangle, and a label on such a child by way of the same node
 * function.
 */
#include "ui/kit/layout_nodes.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"

namespace ui {

// `size` comes before `at` here, the reverse of the kit's controls; both are `Vec2`, so swapped
// arguments still compile.
engine::Object& AddLayoutNode(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
  engine::Object& o = parent.GetEngine().CreateObject(name, &parent);
  engine::RectNode& node = o.Add<engine::RectNode>();
  node.SetSizeDelta(size);
  node.SetAnchoredPosition(at);
  return o;
}

engine::Label& AddLayoutLabel(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
  return AddLayoutNode(parent, name, size, at).Add<engine::Label>();
}

}  // namespace ui
