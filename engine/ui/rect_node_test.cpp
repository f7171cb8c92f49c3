#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"

namespace engine {
namespace {

using testing::MakeNode;

class Rects : public ::testing::Test, protected testing::UiFixture {};

TEST_F(Rects, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
  RectNode& parent = MakeNode(*canvasObject, "Parent", {400.0f, 200.0f});
  RectNode& child = MakeNode(parent.GetObject(), "Child");
  child.SetAnchors({0.0f, 0.0f}, {1.0f, 0.5f});
  child.SetPivot({0.0f, 0.0f});
  child.SetSizeDelta({-20.0f, -10.0f});
  child.SetAnchoredPosition({10.0f, 5.0f});

  EXPECT_EQ(child.Rect(), (Rect{0.0f, 0.0f, 380.0f, 90.0f}));
  EXPECT_EQ(child.OffsetMin(), (Vec2{10.0f, 5.0f}));
  EXPECT_EQ(child.OffsetMax(), (Vec2{-10.0f, -5.0f}));
  const auto corners = child.WorldCorners();
  EXPECT_EQ(corners[0], (Vec3{770.0f, 445.0f, 0.0f})) << "the canvas centre is the screen centre";
  EXPECT_EQ(corners[2], (Vec3{1150.0f, 535.0f, 0.0f}));
  EXPECT_EQ(child.ScreenRect(), (Rect{770.0f, 445.0f, 380.0f, 90.0f}));

  child.SetOffsetMax({-30.0f, 0.0f});
  EXPECT_EQ(child.OffsetMin(), (Vec2{10.0f, 5.0f})) << "the other corner stays";
  EXPECT_EQ(child.Rect().Size(), (Vec2{360.0f, 95.0f}));
}

TEST_F(Rects, AParentResizeKeepsTheAnchoredPositionAndTransformMovesReadBack) {
  RectNode& parent = MakeNode(*canvasObject, "Parent", {400.0f, 200.0f});
  RectNode& child = MakeNode(parent.GetObject(), "Child", {50.0f, 50.0f});
  child.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  child.SetAnchoredPosition({-30.0f, -20.0f});
  EXPECT_EQ(child.GetObject().GetTransform().LocalPosition(), (Vec3{170.0f, 80.0f, 0.0f}));

  parent.SetSizeDelta({600.0f, 200.0f});
  EXPECT_EQ(child.AnchoredPosition(), (Vec2{-30.0f, -20.0f}));
  EXPECT_EQ(child.GetObject().GetTransform().LocalPosition(), (Vec3{270.0f, 80.0f, 0.0f}));

  // A tween moves the Transform; the rectangle reads the move back.
  child.GetObject().GetTransform().SetLocalPosition({277.0f, 80.0f, 0.0f});
  EXPECT_EQ(child.AnchoredPosition(), (Vec2{-23.0f, -20.0f}));
}

TEST_F(Rects, ReparentingKeepsTheAnchoredPositionOrTheWorldPoseAsAsked) {
  RectNode& a = MakeNode(*canvasObject, "A", {400.0f, 200.0f});
  RectNode& b = MakeNode(*canvasObject, "B", {100.0f, 100.0f});
  b.SetAnchoredPosition({300.0f, 0.0f});
  RectNode& child = MakeNode(a.GetObject(), "Child", {10.0f, 10.0f});
  child.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  child.SetAnchoredPosition({5.0f, 5.0f});

  child.GetObject().SetParent(&b.GetObject(), false);
  EXPECT_EQ(child.AnchoredPosition(), (Vec2{5.0f, 5.0f}));
  EXPECT_EQ(child.WorldCorners()[0], (Vec3{1210.0f, 490.0f, 0.0f})) << "at B's lower left corner";

  child.GetObject().SetParent(&a.GetObject(), true);
  EXPECT_EQ(child.WorldCorners()[0], (Vec3{1210.0f, 490.0f, 0.0f})) << "the world pose stays";
  EXPECT_EQ(child.AnchoredPosition(), (Vec2{455.0f, 55.0f}));
}

TEST_F(Rects, ScalerMatchesWidthHeightOrABlend) {
  struct Case {
    int width;
    int height;
    float match;
    float expected;
  };
  const Case cases[] = {
      {1280, 720, 1.0f, 720.0f / 1080.0f},
      {1280, 720, 0.0f, 1280.0f / 1920.0f},
      {2400, 1080, 0.5f, std::exp2((std::log2(2400.0f / 1920.0f) + std::log2(1.0f)) * 0.5f)},
  };
  auto& scaler = canvasObject->Add<UiScaler>();
  scaler.SetReferenceResolution({1920.0f, 1080.0f});
  for (const Case& c : cases) {
    h.SetScreen(c.width, c.height);
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.expected) << c.width << "x" << c.height << " match " << c.match;
  }
  h.SetScreen(1280, 720);
  scaler.SetMatchWidthOrHeight(1.0f);
  EXPECT_EQ(canvas->ScaleFactor(), 720.0f / 1080.0f) << "exactly two thirds";
  const RectNode& root = *canvasObject->Get<RectNode>();
  EXPECT_FLOAT_EQ(root.Size().x, 1920.0f);
  EXPECT_FLOAT_EQ(root.Size().y, 1080.0f);
  EXPECT_EQ(root.ScreenRect(), (Rect{0.0f, 0.0f, 1280.0f, 720.0f}));

  scaler.SetMode(ScaleMode::ConstantPixelSize);
  scaler.SetScaleFactor(2.0f);
  EXPECT_EQ(canvas->ScaleFactor(), 2.0f);
}

}  // namespace
}  // namespace engine
