/*
 * Runs WaitAtWaitingPoint as a task in a stepped engine and checks when and where the arrow shows.
 * The wait's callbacks read the fixture's fields, so a test steers a running wait by changing
 * holds_ or moving the target, then steps time to let it react.
 */
#include "menus/tutorials/waiting_point_wait.h"

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "menus/testing/chest_room_stand_ins.h"
#include "menus/testing/tutorial_fixture.h"

namespace {

using Key = TutorialData::WaitingPointKey;

// Empty: it only gives StartTask a component to run the wait on.
struct Owner : engine::Component {};

class WaitingPointWaitTest : public menus_testing::TutorialFixture {
 protected:
  WaitingPointWaitTest() {
    owner_ = &h->CreateObject("Owner").Add<Owner>();
    target_ = &menus_testing::AddControl(h.GetEngine(), canvasObject_, "Target", {960.0f, 300.0f, 0.0f});
    h.SetFrameTime(0.1f);
  }

  // The callbacks capture the fixture, which therefore has to outlive the task. Without a target
  // the callback returns null, as for a control that is not there.
  engine::TaskHandle Start(Key key, float duration, bool withTarget = true) {
    tutorials::WaitingPointWait wait;
    wait.condition = [this] { return holds_; };
    wait.key = key;
    wait.target = [this, withTarget]() -> const engine::RectNode* { return withTarget ? target_ : nullptr; };
    wait.arrow = [this] { return arrow_; };
    wait.duration = duration;
    return engine::StartTask(*owner_, tutorials::WaitAtWaitingPoint(h.GetEngine(), std::move(wait)));
  }

  Owner* owner_ = nullptr;
  engine::RectNode* target_ = nullptr;
  bool holds_ = true;
};

TEST_F(WaitingPointWaitTest, TheArrowShowsForItsTimeAfterItsDelayUntilTheStepIsDone) {
  // The shipped points: PLAY_SECOND_MATCH waits 3 s before its arrow,
  // OPEN_COLLECTION shows at once, LEVEL_HERO is a message.
  const struct {
    // The times count from the start of the wait: the steps of 1, 1.5, 1 and 3.5 s below add up to
    // 7. With the delay and the limit both at 3 s, the arrow is on at 3.5 s and off at 7 s.
    const char* name;
    Key key;
    float duration;
    bool target;
    bool shownAt1s, shownAt2_5s, shownAt3_5s, shownAt7s;
  } cases[] = {
      {"no limit", Key::OPEN_COLLECTION, tutorials::kShowArrowAlways, true, true, true, true, true},
      {"three seconds of shown time", Key::OPEN_COLLECTION, 3.0f, true, true, true, false, false},
      {"after its delay", Key::PLAY_SECOND_MATCH, tutorials::kShowArrowAlways, true, false, false, true, true},
      {"delay, then three seconds", Key::PLAY_SECOND_MATCH, 3.0f, true, false, false, true, false},
      {"a message point", Key::LEVEL_HERO, tutorials::kShowArrowAlways, true, false, false, false, false},
      {"no target", Key::OPEN_COLLECTION, tutorials::kShowArrowAlways, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    holds_ = true;
    // Hides the arrow left by earlier use, so each case starts from the same state.
    arrow_->ShowHighlightArrow(false, nullptr);
    const engine::TaskHandle task = Start(c.key, c.duration, c.target);
    h.StepFor(1.0f);
    EXPECT_EQ(ArrowShown(), c.shownAt1s) << c.name << " at 1 s";
    h.StepFor(1.5f);
    EXPECT_EQ(ArrowShown(), c.shownAt2_5s) << c.name << " at 2.5 s";
    h.StepFor(1.0f);
    EXPECT_EQ(ArrowShown(), c.shownAt3_5s) << c.name << " at 3.5 s";
    h.StepFor(3.5f);
    EXPECT_EQ(ArrowShown(), c.shownAt7s) << c.name << " at 7 s";
    EXPECT_TRUE(task.IsRunning()) << c.name;
    holds_ = false;
    h.Step(2);
    EXPECT_FALSE(task.IsRunning()) << c.name << ": the wait ends on its condition";
    EXPECT_FALSE(ArrowShown()) << c.name;
  }
}

TEST_F(WaitingPointWaitTest, AStepDoneBeforeTheDelayNeverShowsTheArrow) {
  const engine::TaskHandle task = Start(Key::PLAY_SECOND_MATCH, tutorials::kShowArrowAlways);
  bool everShown = false;
  // 25 frames of 0.1 s are 2.5 s, short of the point's 3 s delay.
  for (int frame = 0; frame < 25; ++frame) {
    h.Step();
    everShown = everShown || ArrowShown();
  }
  holds_ = false;
  h.Step(2);
  EXPECT_FALSE(everShown);
  EXPECT_FALSE(task.IsRunning());
}

TEST_F(WaitingPointWaitTest, TheArrowFollowsAMovingTargetWithThePointsSide) {
  // PLAY_SECOND_MATCH: below the target, turned, after 3 s.
  Start(Key::PLAY_SECOND_MATCH, tutorials::kShowArrowAlways);
  h.StepFor(3.5f);
  ASSERT_TRUE(ArrowShown());
  const float before = ArrowAt().x;
  // Only the target moves; the wait is not told, and has to pick up the new place itself. The two
  // journal entries expected below are the places at x 960 and x 400.
  target_->GetObject().GetTransform().SetPosition({400.0f, 300.0f, 0.0f});
  h.Step(2);
  EXPECT_FLOAT_EQ(before, 960.0f);
  EXPECT_FLOAT_EQ(ArrowAt().x, 400.0f);
  // Placed every frame, journalled once per new place.
  EXPECT_EQ(h.GetJournal().Count("tutorial.ui", "arrow at"), 2u);
}

}  // namespace
