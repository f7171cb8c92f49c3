/*
 * Steps a scroll view with a snap controller through frames of a quarter second, so a one-second
 * snap takes four frames. The fixture leaves the view at position 1, and the tests read back the
 * position, the number of callbacks and the snapping state.
 */
#include "ui/toolkit/layout/scroll_rect_snap_controller.h"

#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/scroll_view.h"

namespace ui {

namespace {

struct SnapFixture : engine::testing::UiFixture {
  explicit SnapFixture(float totalTime = 1.0f) {
    h.SetFrameTime(0.25f);
    engine::RectNode& viewRect = engine::testing::MakeNode(*canvasObject, "Scroll", {200.0f, 200.0f});
    engine::RectNode& viewport = engine::testing::MakeNode(viewRect.GetObject(), "Viewport", {200.0f, 200.0f});
    engine::RectNode& content = engine::testing::MakeNode(viewport.GetObject(), "Content", {200.0f, 1000.0f});
    view = &viewRect.GetObject().Add<engine::ScrollView>();
    view->SetViewport(&viewport);
    view->SetContent(&content);
    snap = &viewRect.GetObject().Add<ScrollRectSnapController>();
    snap->m_TotalTime = totalTime;
    // Startup runs `OnStart`, which clears the snapping flag, so it has to be over before a test
    // calls `Snap`.
    h.Step();
    view->SetVerticalNormalizedPosition(1.0f);
  }
  float Position() { return view->VerticalNormalizedPosition(); }
  engine::ScrollView* view = nullptr;
  ScrollRectSnapController* snap = nullptr;
};

TEST(ScrollRectSnapController, MovesLinearlyThenCallsBackOnce) {
  struct Case {
    const char* name;
    float totalTime;
    float target;
    std::vector<float> positions;  // after each frame
  };
  // From 1 to 0 the first frame gives 1 + 0.25 * (0 - 1) = 0.75. With no time the first frame
  // already counts as complete.
  const Case cases[] = {
      {"one second", 1.0f, 0.0f, {0.75f, 0.5f, 0.25f, 0.0f}},
      {"target is the position", 1.0f, 1.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
      {"no time", 0.0f, 0.5f, {0.5f}},
  };
  for (const Case& c : cases) {
    SnapFixture f(c.totalTime);
    int calls = 0;
    f.snap->Snap(c.target, [&] { ++calls; });
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      // Checked before each step, so a callback that comes before the last frame fails here.
      EXPECT_EQ(calls, 0) << c.name << " frame " << i;
      f.h.Step();
      EXPECT_NEAR(f.Position(), c.positions[i], 1e-4f) << c.name << " frame " << i;
    }
    EXPECT_EQ(calls, 1) << c.name;
    EXPECT_FALSE(f.snap->IsSnapping()) << c.name;
  }
}

TEST(ScrollRectSnapController, ASecondSnapIsDroppedAndANullCallbackIsFine) {
  SnapFixture f;
  int second = 0;
  f.snap->Snap(0.0f, nullptr);
  f.h.Step();
  f.snap->Snap(1.0f, [&] { ++second; });
  // Three frames finish the first snap; the further two would show movement if the second had been
  // queued.
  f.h.Step(5);
  EXPECT_FLOAT_EQ(f.Position(), 0.0f);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(f.snap->IsSnapping());
}

TEST(ScrollRectSnapController, HeldAtTimeScaleZeroAndOverwritesDrags) {
  SnapFixture f;
  f.snap->Snap(0.0f, nullptr);
  f.h.Step();
  ASSERT_NEAR(f.Position(), 0.75f, 1e-4f);
  f.h.SetTimeScale(0.0f);
  f.h.Step(4);
  EXPECT_NEAR(f.Position(), 0.75f, 1e-4f);
  f.h.SetTimeScale(1.0f);
  f.view->SetVerticalNormalizedPosition(0.9f);  // the user drags meanwhile
  f.h.Step();
  // Half the snap's time has passed, so the position is 1 + 0.5 * (0 - 1) = 0.5 whatever the drag
  // set.
  EXPECT_NEAR(f.Position(), 0.5f, 1e-4f);
}

TEST(ScrollRectSnapController, DisabledMidSnapAllowsTheNextSnap) {
  SnapFixture f;
  int first = 0;
  int next = 0;
  f.snap->Snap(0.0f, [&] { ++first; });
  f.h.Step();
  f.snap->GetObject().SetActive(false);
  f.snap->GetObject().SetActive(true);
  f.snap->Snap(1.0f, [&] { ++next; });
  // The second snap starts from 0.75 and takes its own full second of four frames.
  f.h.Step(4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(next, 1);
  EXPECT_FLOAT_EQ(f.Position(), 1.0f);
}

}  // namespace

}  // namespace ui
