/*
 * Runs each edge setter on a freshly stretched node and compares all four offset components, so a
 * setter that disturbs a neighbouring coordinate fails just like one that writes a wrong value.
 */
#include "ui/toolkit/geometry/rect_transform_helper.h"

#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"

namespace ui {

namespace {

using Setter = void (*)(engine::RectNode&, float);

// Left and bottom values land unchanged in the minimum offset, while right and top values are
// negated into the maximum offset: SetRight with 10 gives x = -10, and with -10 gives x = 10.
TEST(RectTransformHelper, EachSetterChangesOneCoordinateOfOneOffset) {
  struct Case {
    const char* name;
    Setter set;
    float value;
    engine::Vec2 offsetMin;
    engine::Vec2 offsetMax;
  };
  // The element starts stretched with offsets (1, 2) and (-3, -4).
  const Case cases[] = {
      {"left", &RectTransformHelper::SetLeft, 0.0f, {0, 2}, {-3, -4}},
      {"right inwards", &RectTransformHelper::SetRight, 10.0f, {1, 2}, {-10, -4}},
      {"right outwards", &RectTransformHelper::SetRight, -10.0f, {1, 2}, {10, -4}},
      {"top inwards", &RectTransformHelper::SetTop, 7.0f, {1, 2}, {-3, -7}},
      {"bottom", &RectTransformHelper::SetBottom, 5.0f, {1, 5}, {-3, -4}},
  };
  for (const Case& c : cases) {
    engine::testing::UiFixture f;
    engine::RectNode& node = engine::testing::MakeNode(*f.canvasObject, "Panel");
    node.Stretch();
    node.SetOffsetMin({1, 2});
    node.SetOffsetMax({-3, -4});
    c.set(node, c.value);
    EXPECT_FLOAT_EQ(node.OffsetMin().x, c.offsetMin.x) << c.name;
    EXPECT_FLOAT_EQ(node.OffsetMin().y, c.offsetMin.y) << c.name;
    EXPECT_FLOAT_EQ(node.OffsetMax().x, c.offsetMax.x) << c.name;
    EXPECT_FLOAT_EQ(node.OffsetMax().y, c.offsetMax.y) << c.name;
  }
}

}  // namespace

}  // namespace ui
