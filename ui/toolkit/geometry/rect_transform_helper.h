// `RectTransformHelper`: moves one edge of a UI rectangle, measured from
// that edge's anchor; a positive value moves the edge inwards.
#pragma once

#include "engine/ui/rect_node.h"

namespace ui {

class RectTransformHelper {
 public:
  static void SetLeft(engine::RectNode& rect, float value);
  static void SetRight(engine::RectNode& rect, float value);
  static void SetTop(engine::RectNode& rect, float value);
  static void SetBottom(engine::RectNode& rect, float value);
};

}  // namespace ui
