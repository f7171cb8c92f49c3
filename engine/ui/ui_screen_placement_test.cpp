// The render step that only places goes into the changed subtrees alone:
// after every kind of change the rectangles and positions it leaves must be
// those of a walk that places everything.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

using testing::MakeNode;

std::string PathOf(const Object& object) {
  std::string path = object.Name();
  for (const Object* o = object.Parent(); o != nullptr; o = o->Parent()) path = o->Name() + "/" + path;
  return path;
}

class Placement : public ::testing::Test, protected testing::UiFixture {
 protected:
  Placement() {
    screen.SetRecordEachFrame(false);
    UiScaler& scaler = canvasObject->Add<UiScaler>();
    scaler.SetReferenceResolution({1920.0f, 1080.0f});
    scaler.SetMatchWidthOrHeight(0.5f);

    panel = &MakeNode(*canvasObject, "Panel");
    panel->Stretch();
    panel->SetSizeDelta({-40.0f, -40.0f});
    // A chain of nodes, each a little inside its parent, the last one off
    // centre: a change at the top moves every one of them.
    RectNode* at = panel;
    for (const char* name : {"A", "B", "C", "D"}) {
      at = &MakeNode(at->GetObject(), name);
      at->SetAnchors({0.1f, 0.2f}, {0.9f, 0.8f});
      at->SetSizeDelta({-10.0f, -6.0f});
    }
    deep = at;
    deep->SetAnchoredPosition({7.0f, -3.0f});
    leaf = &MakeNode(deep->GetObject(), "Leaf", {20.0f, 10.0f});
    leaf->SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});

    // A column whose title sizes its box; a badge hangs on the title's
    // right edge.
    RectNode& column = MakeNode(*canvasObject, "Column", {400.0f, 300.0f});
    VerticalLayout& layout = column.GetObject().Add<VerticalLayout>();
    layout.SetChildForceExpandHeight(false);
    layout.SetChildForceExpandWidth(false);
    RectNode& title = MakeNode(column.GetObject(), "Title");
    label = &title.GetObject().Add<Label>();
    label->SetText("Short");
    RectNode& badge = MakeNode(title.GetObject(), "Badge", {16.0f, 16.0f});
    badge.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    MakeNode(column.GetObject(), "Footer", {50.0f, 20.0f});

    other = &MakeNode(*canvasObject, "Other", {300.0f, 200.0f});
    other->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    RectNode& inner = MakeNode(other->GetObject(), "Inner");
    inner.Stretch();
    inner.SetSizeDelta({-20.0f, -20.0f});

    // A root canvas under an object whose canvas is off: turning that one on
    // makes the other nested, placed in its parent's rectangle.
    top = &e.CreateObject("Top");
    topCanvas = &top->Add<Canvas>();
    topCanvas->SetScaleFactor(2.0f);
    topCanvas->SetEnabled(false);
    RectNode& sub = MakeNode(*top, "Sub", {200.0f, 100.0f});
    sub.GetObject().Add<Canvas>();
    MakeNode(sub.GetObject(), "SubChild", {50.0f, 50.0f}).SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
    h.Step(2);
  }

  // Every node's placed rectangle and Transform position as the last walk
  // left them, read without placing anything again.
  std::string Placed() const {
    std::string out;
    std::vector<RectNode*> nodes = canvasObject->GetAllInChildren<RectNode>(true);
    for (RectNode* node : top->GetAllInChildren<RectNode>(true)) nodes.push_back(node);
    for (const RectNode* node : nodes) {
      const Rect r = node->PlacedRect();
      const Vec3 p = node->GetObject().GetTransform().LocalPosition();
      char line[256];
      const auto d = [](float v) { return static_cast<double>(v); };
      std::snprintf(line, sizeof line, " %.9g %.9g %.9g %.9g at %.9g %.9g\n", d(r.x), d(r.y), d(r.width), d(r.height),
                    d(p.x), d(p.y));
      out += PathOf(node->GetObject()) + line;
    }
    return out;
  }

  // The frame after a change, then one that places everything: the second
  // must find nothing left to do.
  void ExpectSameAsWholeWalk(const char* change) {
    h.Step();
    const std::string skipped = Placed();
    screen.SetPlaceEverything(true);
    h.Step();
    screen.SetPlaceEverything(false);
    EXPECT_EQ(skipped, Placed()) << change;
  }

  UiScreen& screen = e.Facility<UiScreen>();
  RectNode* panel = nullptr;
  RectNode* deep = nullptr;
  RectNode* leaf = nullptr;
  RectNode* other = nullptr;
  Label* label = nullptr;
  Object* top = nullptr;
  Canvas* topCanvas = nullptr;
};

TEST_F(Placement, ChangedSubtreesArePlacedAsByAWholeWalk) {
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"a deep node's Transform moved, read back by the next case",
       [&] {
         deep->GetObject().GetTransform().SetLocalPosition({30.0f, 12.0f, 0.0f});
       }},
      {"the top of the chain resized",
       [&] {
         panel->SetSizeDelta({-200.0f, -100.0f});
       }},
      {"the top of the chain moved",
       [&] {
         panel->GetObject().GetTransform().SetLocalPosition({5.0f, 9.0f, 0.0f});
       }},
      {"a deep node's anchors",
       [&] {
         deep->SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});
       }},
      {"a deep node re-parented", [&] { deep->GetObject().SetParent(&other->GetObject(), false); }},
      {"a subtree resized while disabled",
       [&] {
         other->GetObject().SetActive(false);
         h.Step();
         other->SetSizeDelta({500.0f, 100.0f});
       }},
      {"the subtree enabled again", [&] { other->GetObject().SetActive(true); }},
      {"the screen resized", [&] { h.SetScreen(1280, 1024); }},
      {"a title that sizes its box", [&] { label->SetText("A much longer title than before"); }},
      {"a node added under a placed one",
       [&] {
         MakeNode(leaf->GetObject(), "New", {4.0f, 4.0f}).Stretch();
       }},
      {"a nested canvas added", [&] { panel->GetObject().Add<Canvas>(); }},
      {"a canvas enabled above a root canvas", [&] { topCanvas->SetEnabled(true); }},
      {"that canvas disabled again", [&] { topCanvas->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    c.apply();
    ExpectSameAsWholeWalk(c.change);
  }
}

TEST_F(Placement, AnUnchangedTreeIsLeftAsItIs) {
  // Nothing marked: the frame places nothing below the root canvas, and the
  // result is still the whole walk's.
  h.Step();
  EXPECT_FALSE(panel->GetObject().MarkedForPlacement());
  EXPECT_FALSE(leaf->GetObject().MarkedForPlacement());
  ExpectSameAsWholeWalk("nothing");
}

}  // namespace
}  // namespace engine
