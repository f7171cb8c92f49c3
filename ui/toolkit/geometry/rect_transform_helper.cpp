/*
 * Each setter reads an offset pair, replaces one component and writes it back, so the opposite
 * axis keeps its value.
 */
#include "ui/toolkit/geometry/rect_transform_helper.h"

namespace ui {

void RectTransformHelper::SetLeft(engine::RectNode& rect, float value) {
  engine::Vec2 offset = rect.OffsetMin();
  offset.x = value;
  rect.SetOffsetMin(offset);
}

void RectTransformHelper::SetRight(engine::RectNode& rect, float value) {
  engine::Vec2 offset = rect.OffsetMax();
  // The maximum offset grows outwards, hence the sign: an inset of 20 is stored as -20, and
  // likewise in SetTop.
  offset.x = -value;
  rect.SetOffsetMax(offset);
}

void RectTransformHelper::SetTop(engine::RectNode& rect, float value) {
  engine::Vec2 offset = rect.OffsetMax();
  offset.y = -value;
  rect.SetOffsetMax(offset);
}

void RectTransformHelper::SetBottom(engine::RectNode& rect, float value) {
  engine::Vec2 offset = rect.OffsetMin();
  offset.y = value;
  rect.SetOffsetMin(offset);
}

}  // namespace ui
