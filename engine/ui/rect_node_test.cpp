/*
 * Checks how rectangles are placed, how they follow their parents, the screen and the Transform,
 * and how the canvas scale is chosen. Nodes hang under a canvas centred on the screen, so a local
 * position turns into pixels by adding the screen centre, (960, 540) at the fixture's 1920 x 1080.
 * No test here steps the engine: each relies on a plain read being up to date straight after a
 * change. The last test compares such reads with those of a fresh copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/ui_test_support.h"

namespace engine {
namespace {

using testing::MakeNode;

class Rects : public ::testing::Test, protected testing::UiFixture {};

TEST_F(Rects, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
  RectNode& parent = MakeNode(*canvasObject, "Parent", {400.0f, 200.0f});
  RectNode& child = MakeNode(parent.GetObject(), "Child");
  // Spans the full width and the lower half of the parent, 400 x 100, so the size deltas leave 380
  // x 90. The parent's lower-left corner is at (760, 440) on the screen, and the offset of (10, 5)
  // puts the child's at (770, 445).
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

  // The upper-right corner moves by (-20, 5), which turns the size delta into (-40, -5) and the
  // size into 360 x 95. With the pivot in the lower-left corner the anchored position does not
  // change.
  child.SetOffsetMax({-30.0f, 0.0f});
  EXPECT_EQ(child.OffsetMin(), (Vec2{10.0f, 5.0f})) << "the other corner stays";
  EXPECT_EQ(child.Rect().Size(), (Vec2{360.0f, 95.0f}));
}

TEST_F(Rects, AParentResizeKeepsTheAnchoredPositionAndTransformMovesReadBack) {
  RectNode& parent = MakeNode(*canvasObject, "Parent", {400.0f, 200.0f});
  RectNode& child = MakeNode(parent.GetObject(), "Child", {50.0f, 50.0f});
  // Both anchors sit in the parent's top right corner, (200, 100) from its centre, so the offset
  // of (-30, -20) puts the Transform at (170, 80).
  child.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
  child.SetAnchoredPosition({-30.0f, -20.0f});
  EXPECT_EQ(child.GetObject().GetTransform().LocalPosition(), (Vec3{170.0f, 80.0f, 0.0f}));

  // Only the parent is touched. The anchor point moves to x = 300, and the child's next read
  // carries its Transform along to 270.
  parent.SetSizeDelta({600.0f, 200.0f});
  EXPECT_EQ(child.AnchoredPosition(), (Vec2{-30.0f, -20.0f}));
  EXPECT_EQ(child.GetObject().GetTransform().LocalPosition(), (Vec3{270.0f, 80.0f, 0.0f}));

  // A tween moves the Transform; the rectangle reads the move back.
  child.GetObject().GetTransform().SetLocalPosition({277.0f, 80.0f, 0.0f});
  // Measured from the anchor point at x = 300: 277 - 300 = -23.
  EXPECT_EQ(child.AnchoredPosition(), (Vec2{-23.0f, -20.0f}));
}

TEST_F(Rects, ReparentingKeepsTheAnchoredPositionOrTheWorldPoseAsAsked) {
  RectNode& a = MakeNode(*canvasObject, "A", {400.0f, 200.0f});
  RectNode& b = MakeNode(*canvasObject, "B", {100.0f, 100.0f});
  b.SetAnchoredPosition({300.0f, 0.0f});
  RectNode& child = MakeNode(a.GetObject(), "Child", {10.0f, 10.0f});
  child.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  child.SetAnchoredPosition({5.0f, 5.0f});

  // The offset of (5, 5) now counts from B's lower-left corner. That equals half the child's size,
  // so the two corners coincide: B's centre is at (1260, 540), its corner at (1210, 490).
  child.GetObject().SetParent(&b.GetObject(), false);
  EXPECT_EQ(child.AnchoredPosition(), (Vec2{5.0f, 5.0f}));
  EXPECT_EQ(child.WorldCorners()[0], (Vec3{1210.0f, 490.0f, 0.0f})) << "at B's lower left corner";

  // The child's centre stays at (1215, 495), which is (255, -45) from A's centre. A's anchor point
  // is (-200, -100), hence (455, 55); measuring from B's old anchor point would give (305, 5)
  // instead.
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
  // 1280 x 720 has the reference's proportions, so matching height or width gives the same 2/3.
  // The wider screen tells the blend apart: it averages logarithms, giving the square root of
  // 1.25, about 1.118, where a plain average would give 1.125.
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
  // The root's size is in canvas units, 1280 / (2/3) = 1920, while its screen rectangle is back in
  // pixels because the Transform carries the scale.
  EXPECT_FLOAT_EQ(root.Size().x, 1920.0f);
  EXPECT_FLOAT_EQ(root.Size().y, 1080.0f);
  EXPECT_EQ(root.ScreenRect(), (Rect{0.0f, 0.0f, 1280.0f, 720.0f}));

  // In this mode the factor is taken as set, whatever the screen and the match value.
  scaler.SetMode(ScaleMode::ConstantPixelSize);
  scaler.SetScaleFactor(2.0f);
  EXPECT_EQ(canvas->ScaleFactor(), 2.0f);
}

// A rectangle read before a change and read again after it answers as one
// first read after the change (that of a copy, which keeps nothing a read
// computed): whatever a read keeps, a change of anything it was computed
// from is seen.
TEST_F(Rects, AReadAfterAChangeAnswersAsAFirstReadWould) {
  struct Tree {
    RectNode* parent;
    RectNode* middle;
    RectNode* leaf;
    Object* holder;
  };
  auto build = [&] {
    Tree t{};
    t.parent = &MakeNode(*canvasObject, "Parent", {400.0f, 200.0f});
    t.middle = &MakeNode(t.parent->GetObject(), "Middle");
    // Stretching and then taking 20 off each axis leaves an even margin of 10, so the middle node
    // is 380 x 180 and resizes with its parent.
    t.middle->Stretch();
    t.middle->SetSizeDelta({-20.0f, -20.0f});
    t.leaf = &MakeNode(t.middle->GetObject(), "Leaf", {50.0f, 50.0f});
    t.leaf->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    t.leaf->SetAnchoredPosition({-10.0f, -10.0f});
    t.holder = &MakeNode(*canvasObject, "Holder", {300.0f, 300.0f}).GetObject();
    return t;
  };
  // The same node in a copy of the tree it hangs in under the canvas.
  auto firstRead = [&](const RectNode& node) -> RectNode& {
    std::vector<std::size_t> upward;
    const Object* top = &node.GetObject();
    for (; top->Parent() != canvasObject; top = top->Parent())
      upward.push_back(static_cast<std::size_t>(top->SiblingIndex()));
    Object* copy = &e.Instantiate(*top, canvasObject);
    for (auto it = upward.rbegin(); it != upward.rend(); ++it) copy = &copy->Child(*it);
    return *copy->Get<RectNode>();
  };
  struct Case {
    const char* name;
    void (*change)(Tree&, Engine&, Canvas&);
  };
  // Each change touches a different input of the leaf's placement, mostly above the leaf, so a
  // kept result has to be dropped for changes the leaf itself never receives.
  const Case cases[] = {
      {"the parent resized",
       [](Tree& t, Engine&, Canvas&) {
         t.parent->SetSizeDelta({600.0f, 300.0f});
       }},
      {"the middle node's anchors",
       [](Tree& t, Engine&, Canvas&) {
         t.middle->SetAnchors({0.5f, 0.0f}, {1.0f, 1.0f});
       }},
      {"the middle node's pivot",
       [](Tree& t, Engine&, Canvas&) {
         t.middle->SetPivot({0.0f, 1.0f});
       }},
      {"the screen",
       [](Tree&, Engine& engine, Canvas&) {
         engine.SetScreen({1280, 720});
       }},
      {"the canvas's scale", [](Tree&, Engine&, Canvas& c) { c.SetScaleFactor(2.0f); }},
      {"the middle node moved to another parent",
       [](Tree& t, Engine&, Canvas&) { t.middle->GetObject().SetParent(t.holder, false); }},
      {"the parent deactivated", [](Tree& t, Engine&, Canvas&) { t.parent->GetObject().SetActive(false); }},
      {"the parent's Transform moved",
       [](Tree& t, Engine&, Canvas&) {
         t.parent->GetObject().GetTransform().SetLocalPosition({35.0f, -15.0f, 0.0f});
       }},
      {"the leaf's Transform moved",
       [](Tree& t, Engine&, Canvas&) {
         t.leaf->GetObject().GetTransform().SetLocalPosition({100.0f, 40.0f, 0.0f});
       }},
      {"a node added to a plain object between",
       [](Tree& t, Engine& engine, Canvas&) {
         Object& plain = engine.CreateObject("Plain", &t.parent->GetObject());
         t.middle->GetObject().SetParent(&plain, false);
         // Reads the node while its parent has no rectangle, so that a result based on an empty
         // parent is kept. Adding the node on the next line must then replace it.
         t.middle->Rect();
         plain.Add<RectNode>().SetSizeDelta({120.0f, 80.0f});
       }},
  };
  const ScreenInfo screen = e.GetScreen();
  const RectNode& root = *canvasObject->Get<RectNode>();
  for (const Case& c : cases) {
    Tree t = build();
    // Every node up from the leaf is read before the change.
    (void)t.leaf->ScreenRect();
    (void)t.leaf->AnchoredPosition();
    c.change(t, e, *canvas);
    const Vec2 pixels{static_cast<float>(e.GetScreen().width), static_cast<float>(e.GetScreen().height)};
    EXPECT_EQ(root.Size(), pixels / canvas->ScaleFactor()) << c.name;
    // Made after the change, so the copy carries the changed settings and reads them for the first
    // time.
    RectNode& leaf = firstRead(*t.leaf);
    EXPECT_EQ(t.leaf->ScreenRect(), leaf.ScreenRect()) << c.name;
    EXPECT_EQ(t.leaf->AnchoredPosition(), leaf.AnchoredPosition()) << c.name;
    EXPECT_EQ(t.middle->Rect(), leaf.ParentNode() != nullptr ? leaf.ParentNode()->Rect() : Rect{}) << c.name;
    // The canvas is shared by the cases, so the screen and scale go back to their starting values
    // before the next tree is built.
    e.SetScreen(screen);
    canvas->SetScaleFactor(1.0f);
    // Goes from the last child to the first, since destroying one shortens the list; this removes
    // the copy as well as the tree.
    for (std::size_t i = canvasObject->ChildCount(); i > 0; --i) e.DestroyNow(canvasObject->Child(i - 1));
  }
}

}  // namespace
}  // namespace engine
