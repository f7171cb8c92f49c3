/*
 * Checks where the edges of a stretched panel end up once `ExtendToUnsafeArea` has run on it. The
 * fixture sets the screen with its safe area, the canvas scale and a panel with a margin; a test
 * adds the component with its four edge flags, steps frames and compares the panel's offsets.
 * Expected offsets of extended edges are pixel insets divided by the canvas scale factor.
 */
#include "ui/toolkit/layout/extend_to_unsafe_area.h"

#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"

namespace ui {

namespace {

struct Offsets {
  float left, right, top, bottom;
};

// The offsets as edges: negative left and bottom values and positive right
// and top values reach beyond the anchors.
Offsets Read(const engine::RectNode& node) {
  return {node.OffsetMin().x, node.OffsetMax().x, node.OffsetMax().y, node.OffsetMin().y};
}

struct SafeAreaFixture : engine::testing::UiFixture {
  SafeAreaFixture(int width, int height, engine::Rect safe, float scale) {
    SetScreen(width, height, safe);
    canvas->SetScaleFactor(scale);
    node = &engine::testing::MakeNode(*canvasObject, "Panel");
    node->Stretch();
    // The 7-unit margin tells an edge the component left alone (7 or -7) from one it set to 0.
    node->SetOffsetMin({7.0f, 7.0f});
    node->SetOffsetMax({-7.0f, -7.0f});
  }
  void SetScreen(int width, int height, engine::Rect safe) {
    engine::ScreenInfo screen;
    screen.width = width;
    screen.height = height;
    screen.safeArea = safe;
    h.SetScreen(screen);
  }
  ExtendToUnsafeArea& Add(bool left, bool right, bool top, bool bottom) {
    ExtendToUnsafeArea& extend = node->GetObject().Add<ExtendToUnsafeArea>();
    extend.m_ExtendLeft = left;
    extend.m_ExtendRight = right;
    extend.m_ExtendTop = top;
    extend.m_ExtendBottom = bottom;
    return extend;
  }
  engine::RectNode* node = nullptr;
};

TEST(ExtendToUnsafeArea, SelectedEdgesReachTheScreenEdge) {
  struct Case {
    const char* name;
    engine::Rect safe;
    bool left, right, top, bottom;
    Offsets expected;
  };
  // A safe area is x, y, width and height, with y measured from the bottom. With {100, 40, 2200,
  // 1000} on 2400 by 1080 the insets are 100 left, 2400 - 2300 = 100 right, 40 bottom and 1080 -
  // 1040 = 40 top, so at scale 2 the offsets are -50, 50, -20 and 20.
  const Case cases[] = {
      {"landscape notch", {100, 0, 2300, 1080}, true, true, true, true, {-50, 0, 0, 0}},
      {"safe area is the screen", {0, 0, 2400, 1080}, true, true, true, true, {0, 0, 0, 0}},
      {"insets on every side", {100, 40, 2200, 1000}, true, true, true, true, {-50, 50, 20, -20}},
      {"only right and bottom", {100, 40, 2200, 1000}, false, true, false, true, {7, 50, -7, -20}},
      {"no edge selected", {100, 40, 2200, 1000}, false, false, false, false, {7, -7, -7, 7}},
  };
  for (const Case& c : cases) {
    SafeAreaFixture f(2400, 1080, c.safe, 2.0f);
    f.Add(c.left, c.right, c.top, c.bottom);
    f.h.Step(2);
    const Offsets got = Read(*f.node);
    EXPECT_FLOAT_EQ(got.left, c.expected.left) << c.name;
    EXPECT_FLOAT_EQ(got.right, c.expected.right) << c.name;
    EXPECT_FLOAT_EQ(got.top, c.expected.top) << c.name;
    EXPECT_FLOAT_EQ(got.bottom, c.expected.bottom) << c.name;
  }
}

TEST(ExtendToUnsafeArea, AppliesAgainOnlyWhenTheScreenChanges) {
  SafeAreaFixture f(2400, 1080, {100, 0, 2300, 1080}, 2.0f);
  f.Add(true, true, true, true);
  f.h.Step();
  ASSERT_FLOAT_EQ(Read(*f.node).left, -50.0f);

  // The scale factor changing alone is not noticed.
  f.canvas->SetScaleFactor(4.0f);
  f.h.Step();
  // Applying again at scale 4 would give -100 / 4 = -25, so -50 shows that the first result was
  // kept.
  EXPECT_FLOAT_EQ(Read(*f.node).left, -50.0f);

  // A rotation to portrait turns the side inset into a top one on the next
  // frame.
  f.canvas->SetScaleFactor(2.0f);
  // The free 2400 - 2300 = 100 pixels lie above the safe area, which gives 100 / 2 = 50 at the
  // top.
  f.SetScreen(1080, 2400, {0, 0, 1080, 2300});
  f.h.Step();
  const Offsets got = Read(*f.node);
  EXPECT_FLOAT_EQ(got.left, 0.0f);
  EXPECT_FLOAT_EQ(got.right, 0.0f);
  EXPECT_FLOAT_EQ(got.top, 50.0f);
  EXPECT_FLOAT_EQ(got.bottom, 0.0f);
}

}  // namespace

}  // namespace ui
