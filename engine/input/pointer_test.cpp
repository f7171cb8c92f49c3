/*
 * Plays scripted touches and mouse moves through the UI test harness and compares the exact order
 * of the handler calls. Components write one line per event into a log shared with the test, and
 * most tests check that log as a whole. `h.Step()` runs a frame, so input queued before one step
 * arrives in the same frame. Others ask the `PointerModule` directly for its hits and live
 * touches.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/hit_source.h"
#include "engine/input/pointer_module.h"
#include "engine/input/ui_input.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

using testing::MakeNode;
using Log = std::vector<std::string>;

// Writes every pointer event it gets as "<event> <object>[ #id]".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public DropHandler {
 public:
  // With `withIds` the pointer's id is added to each line, as in "down Left #0", for tests with
  // more than one finger.
  Recorder(std::shared_ptr<Log> log, bool withIds = false) : log_(std::move(log)), withIds_(withIds) {}
  void OnPointerEnter(PointerEvent& e) override { Write("enter", e); }
  void OnPointerExit(PointerEvent& e) override { Write("exit", e); }
  void OnPointerDown(PointerEvent& e) override { Write("down", e); }
  void OnPointerUp(PointerEvent& e) override { Write("up", e); }
  void OnPointerClick(PointerEvent& e) override { Write("click", e); }
  void OnBeginDrag(PointerEvent& e) override { Write("begin-drag", e); }
  // Counted instead of logged, so the expected logs do not depend on how many frames of movement a
  // drag takes.
  void OnDrag(PointerEvent&) override { ++drags; }
  void OnEndDrag(PointerEvent& e) override { Write("end-drag", e); }
  void OnDrop(PointerEvent& e) override { Write("drop", e); }
  int drags = 0;

 private:
  void Write(const char* what, const PointerEvent& e) {
    std::string line = std::string(what) + " " + GetObject().Name();
    if (withIds_) line += " #" + std::to_string(e.pointerId);
    log_->push_back(line);
  }
  std::shared_ptr<Log> log_;
  bool withIds_;
};

// Takes presses and clicks, but no drags.
class Presser : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  // Having no `DragHandler` is the point: the search for a drag handler passes over this object
  // and goes on to its parents.
  explicit Presser(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  void OnPointerDown(PointerEvent&) override { log_->push_back("down " + GetObject().Name()); }
  void OnPointerUp(PointerEvent&) override { log_->push_back("up " + GetObject().Name()); }
  void OnPointerClick(PointerEvent&) override { log_->push_back("click " + GetObject().Name()); }

 private:
  std::shared_ptr<Log> log_;
};

class Pointers : public ::testing::Test, protected testing::UiFixture {
 protected:
  // One frame runs before each test, so the test's own input does not fall in the very first one.
  Pointers() { h.Step(); }
  // Makes a hit-testable rectangle. `at` is an offset from the parent's centre, so a box on the
  // canvas at {-300, 0} has its middle at (660, 540).
  Image& Box(Object& parent, const std::string& name, Vec2 size, Vec2 at = {}) {
    RectNode& node = MakeNode(parent, name, size);
    node.SetAnchoredPosition(at);
    return node.GetObject().Add<Image>();
  }
  std::shared_ptr<Log> log = std::make_shared<Log>();
  // Middle of the canvas, where a box with no offset sits.
  const Vec2 centre{960.0f, 540.0f};
};

// Covers both endings of a press: released over the button, and released away from it.
TEST_F(Pointers, PressAndReleaseGiveDownUpAndClickInsideEnterAndExit) {
  Image& button = Box(*canvasObject, "Button", {200, 100});
  button.GetObject().Add<Recorder>(log);
  h.Tap(button.GetObject());
  EXPECT_EQ(*log, (Log{"enter Button", "down Button", "up Button", "click Button", "exit Button"}));

  log->clear();
  h.PointerDown(0, centre);
  h.Step();
  // Far off the button and well past ten pixels, so one frame gives both exit and begin-drag;
  // hovering is updated before dragging, hence that order.
  h.PointerMove(0, {10.0f, 10.0f});
  h.Step();
  h.PointerUp(0);
  h.Step();
  // The button is both press and drag handler, so it keeps its press until the release and gets
  // its up only then. Nothing lies under (10, 10), so there is neither click nor drop.
  EXPECT_EQ(*log,
            (Log{"enter Button", "down Button", "exit Button", "begin-drag Button", "up Button", "end-drag Button"}))
      << "no click when released elsewhere";
}

TEST_F(Pointers, ATapOnAFreshlyBuiltLayoutLandsOnTheControlItAimsAt) {
  // 200 + 40 + 200 fills the row's 440 exactly, so once laid out the row's centre falls in the gap
  // between the children. A tap aimed at the old place would reach neither.
  RectNode& row = MakeNode(*canvasObject, "Row", {440, 100});
  HorizontalLayout& layout = row.GetObject().Add<HorizontalLayout>();
  layout.SetSpacing(40.0f);
  Image& left = Box(row.GetObject(), "Left", {200, 100});
  Image& right = Box(row.GetObject(), "Right", {200, 100});
  left.GetObject().Add<Presser>(log);
  right.GetObject().Add<Presser>(log);
  // No frame has laid the row out yet: both children still stand at its centre.
  h.Tap(left.GetObject());
  EXPECT_EQ(*log, (Log{"down Left", "up Left", "click Left"}));
}

// Runs the drag threshold from just below and exactly on it, then with a drag handler that is not
// the press handler.
TEST_F(Pointers, ADragStartsAtTenPixelsAndReleaseGoesUpClickOrDropThenEndDrag) {
  struct Case {
    const char* name;
    float distance;
    bool dragFromOtherObject;
    Log expected;
  };
  // In the second case the card takes both press and drag, and ten pixels leave the pointer inside
  // its 100-wide box, so the click survives the drag. In the third the hand drags, so the card
  // gets its up as soon as the drag begins and loses its click, and the slot gets the drop.
  const Case cases[] = {
      {"nine pixels", 9.0f, false, {"down Card", "up Card", "click Card"}},
      {"ten pixels, one object",
       10.0f,
       false,
       {"down Card", "begin-drag Card", "up Card", "click Card", "end-drag Card"}},
      {"ten pixels, drag handler above",
       10.0f,
       true,
       {"down Card", "begin-drag Hand", "up Card", "drop Slot", "end-drag Hand"}},
  };
  for (const Case& c : cases) {
    Object& hand = MakeNode(*canvasObject, "Hand", {400, 200}).GetObject();
    Image& card = Box(hand, "Card", {100, 100});
    Image& slot = Box(*canvasObject, "Slot", {100, 100}, {0.0f, 300.0f});
    if (c.dragFromOtherObject) {
      // The card takes presses and clicks; the hand above it drags.
      card.GetObject().Add<Presser>(log);
      hand.Add<Recorder>(log);
      slot.GetObject().Add<Recorder>(log);
    } else {
      card.GetObject().Add<Recorder>(log);
    }
    // Drops anything the previous case left behind, such as late hover lines.
    log->clear();
    h.PointerDown(0, centre);
    h.Step();
    h.PointerMove(0, centre + Vec2{c.distance, 0.0f});
    h.Step();
    if (c.dragFromOtherObject) {
      // The slot's middle: 540 plus its offset of 300, with y growing upwards.
      h.PointerMove(0, {960.0f, 840.0f});
      h.Step();
    }
    h.PointerUp(0);
    h.Step();
    // Hover lines are left out, since only the order of press, drag and release is being compared.
    Log filtered;
    for (const std::string& line : *log) {
      if (line.rfind("enter", 0) != 0 && line.rfind("exit", 0) != 0) filtered.push_back(line);
    }
    EXPECT_EQ(filtered, c.expected) << c.name;
    // The objects stay in the canvas, so they are switched off to keep them from being hit in the
    // next case.
    hand.SetActive(false);
    slot.GetObject().SetActive(false);
  }
}

TEST_F(Pointers, HitsGoTopmostFirstAndSkipNonBlockingGroupsAndClippedParts) {
  Image& back = Box(*canvasObject, "Back", {400, 400});
  back.GetObject().Add<Recorder>(log);
  Object& overlay = e.CreateObject("Overlay");
  // The higher sorting order puts the whole overlay canvas above the other one, so Front comes
  // before Later although Later was made last.
  overlay.Add<Canvas>().SetSortingOrder(5);
  Image& front = Box(overlay, "Front", {100, 100});
  Image& later = Box(*canvasObject, "Later", {100, 100});
  PointerModule& pointers = e.Facility<UiInput>().Pointers();

  auto names = [&](Vec2 p) {
    Log found;
    for (const PointerHit& hit : pointers.HitsAt(p)) found.push_back(hit.object->Name());
    return found;
  };
  EXPECT_EQ(names(centre), (Log{"Front", "Later", "Back"}));

  // Two different ways out of the hit test: a group that lets hits through, and a graphic that is
  // no raycast target itself.
  front.GetObject().Add<UiGroup>().SetBlocksHits(false);
  later.SetRaycastTarget(false);
  EXPECT_EQ(names(centre), (Log{"Back"}));

  auto& clip = back.GetObject().Add<RectClip>();
  // Back spans x from 760 to 1160. Taking 300 off its right side leaves 760 to 860, so 960 misses
  // and 800 still hits.
  clip.SetPadding({0.0f, 0.0f, 300.0f, 0.0f});
  EXPECT_EQ(names(centre), (Log{})) << "the centre is in the clipped-off part";
  EXPECT_EQ(names({800.0f, 540.0f}), (Log{"Back"}));
}

// Colliders behind the UI, at scripted distances.
class FakeColliders : public HitSource {
 public:
  // The point is ignored, so these colliders lie under every position on the screen.
  void CollectHits(Vec2, std::vector<PointerHit>& out) override {
    for (auto& [object, distance] : colliders) out.push_back(PointerHit{object, nullptr, distance, {}, false});
  }
  std::vector<std::pair<Object*, float>> colliders;
};

TEST_F(Pointers, CollidersComeAfterGraphicsNearestFirst) {
  Box(*canvasObject, "Panel", {100, 100});
  Object& far = e.CreateObject("Far");
  Object& near = e.CreateObject("Near");
  near.Add<Recorder>(log);
  FakeColliders colliders;
  // Given farthest first, so the expected order can only come from sorting by distance.
  colliders.colliders = {{&far, 9.0f}, {&near, 2.5f}};
  PointerModule& pointers = e.Facility<UiInput>().Pointers();
  pointers.AddHitSource(colliders);
  Log found;
  for (const PointerHit& hit : pointers.HitsAt(centre)) found.push_back(hit.object->Name());
  EXPECT_EQ(found, (Log{"Panel", "Near", "Far"}));

  // This press lands on Panel, which has no recorder, and Near behind it hears nothing. That is
  // why the log checked further down holds only the tap at (10, 10).
  h.PointerDown(0, centre);
  h.Step();
  EXPECT_TRUE(pointers.IsOverUi(0));
  h.PointerUp(0);
  h.Step();
  h.Tap(Vec2{10.0f, 10.0f});
  EXPECT_EQ(*log, (Log{"enter Near", "down Near", "up Near", "click Near", "exit Near"})) << "nothing drawn there";
  h.PointerDown(0, {10.0f, 10.0f});
  h.Step();
  EXPECT_FALSE(pointers.IsOverUi(0)) << "a collider is not UI";
  h.PointerUp(0);
  h.Step();
  // The module keeps a plain pointer to this local object, so it has to be removed before the test
  // ends.
  pointers.RemoveHitSource(colliders);
}

// Both fingers lift in the same frame. Touches are handled in id order, so touch 0 finishes its
// up, click and exit before touch 1 starts.
TEST_F(Pointers, EachTouchHasItsOwnIdAndTargets) {
  Image& left = Box(*canvasObject, "Left", {100, 100}, {-300.0f, 0.0f});
  Image& right = Box(*canvasObject, "Right", {100, 100}, {300.0f, 0.0f});
  left.GetObject().Add<Recorder>(log, true);
  right.GetObject().Add<Recorder>(log, true);
  h.PointerDown(0, {660.0f, 540.0f});
  h.Step();
  h.PointerDown(1, {1260.0f, 540.0f});
  h.Step();
  h.PointerUp(0);
  h.PointerUp(1);
  h.Step();
  EXPECT_EQ(*log, (Log{"enter Left #0", "down Left #0", "enter Right #1", "down Right #1", "up Left #0",
                       "click Left #0", "exit Left #0", "up Right #1", "click Right #1", "exit Right #1"}));
  EXPECT_EQ(e.Facility<UiInput>().Pointers().Touch(0), nullptr) << "a lifted touch is gone";
}

TEST_F(Pointers, MovingBetweenNestedObjectsExitsBeforeItEnters) {
  Object& panel = Box(*canvasObject, "Panel", {400, 200}).GetObject();
  panel.Add<Recorder>(log);
  Image& a = Box(panel, "A", {100, 100}, {-100.0f, 0.0f});
  Image& b = Box(panel, "B", {100, 100}, {100.0f, 0.0f});
  a.GetObject().Add<Recorder>(log);
  b.GetObject().Add<Recorder>(log);
  DeviceProfile desktop;
  // Without touch the harness's pointer is the mouse, which hovers with no button down.
  desktop.touch = false;
  h.SetDevice(desktop);
  h.PointerMove(0, {860.0f, 540.0f});
  h.Step();
  h.PointerMove(0, {1060.0f, 540.0f});
  h.Step();
  // Panel reaches from y 440 to 640, so 900 is outside everything and the exits run from B up to
  // Panel.
  h.PointerMove(0, {960.0f, 900.0f});
  h.Step();
  EXPECT_EQ(*log, (Log{"enter A", "enter Panel", "exit A", "enter B", "exit B", "exit Panel"}));
}

}  // namespace
}  // namespace engine
