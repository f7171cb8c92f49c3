// Test helpers for UI tests: a harness with a 1920 x 1080 screen and an
// overlay canvas, and a helper that makes a UI object with a rectangle.
#pragma once

#include <string>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"

namespace engine::testing {

// A UI object under `parent` with a rectangle of `size` anchored at the
// parent's centre.
inline RectNode& MakeNode(Object& parent, std::string name, Vec2 size = {100.0f, 100.0f}) {
  Object& o = parent.GetEngine().CreateObject(std::move(name), &parent);
  RectNode& node = o.Add<RectNode>();
  node.SetSizeDelta(size);
  return node;
}

class UiFixture {
 public:
  UiFixture() {
    h.SetScreen(1920, 1080);
    canvasObject = &e.CreateObject("Canvas");
    canvas = &canvasObject->Add<Canvas>();
  }

  const DrawList& Draw() { return e.Facility<UiScreen>().LastDrawList(); }

  Harness h;
  Engine& e = h.GetEngine();
  Object* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
