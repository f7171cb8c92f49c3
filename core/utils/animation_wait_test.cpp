/*
 * Plays a clip on a small scene and runs the animation wait as a task, to see when it ends and
 * what it leaves on the journal. A component's flags join the two sides: the clip event or the
 * test sets one, the wait's condition reads it, and the task sets another once the wait returns.
 * Other tests cover a condition that holds from the start and an animated object destroyed midway.
 */
#include "core/utils/animation_wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"

namespace {

constexpr float kFrame = 0.05f;
constexpr float kLimit = 1.0f;

// What a clip event tells the wait: the animation's "Mark" has come.
class Marked : public engine::Component {
 public:
  // Registers the method under the name the clip event carries, so that the event can reach it.
  Marked() { RegisterCall("Mark", &Marked::Mark); }
  Marked(const Marked&) = default;
  void Mark() { marked = true; }
  bool marked = false;
  bool cut = false;
  bool done = false;
};

// Holds a reference to the component across frames, both here and in the condition, so the
// component must outlive the task. `done` is set on either outcome; the journal tells a timeout
// from a normal end.
engine::Task Wait(Marked& marked) {
  co_await GameUtils::WaitForAnimation(marked.GetObject(), "Mark", kLimit,
                                       [&marked] { return marked.marked || marked.cut; });
  marked.done = true;
}

// The same wait run by another object's task, until `seen` is gone.
engine::Task WaitWhileAlive(const engine::Object& animated, const engine::Ref<Marked>& seen, bool& ended) {
  // `seen` and `ended` are references kept across suspensions: the caller's variables must live
  // until the task is over.
  co_await GameUtils::WaitForAnimation(animated, "Mark", kLimit, [&seen] { return seen.Get() == nullptr; });
  ended = true;
}

// An object under "Canvas" whose animator plays one clip; the clip sends
// "Mark" at `eventAt` seconds, or never when it is below 0.
struct Played {
  explicit Played(float eventAt) {
    h.SetFrameTime(kFrame);
    engine::Object& canvas = h->CreateObject("Canvas");
    engine::Object& hand = h->CreateObject("Hand", &canvas);
    marked = &hand.Add<Marked>();
    // The clip is 4 s long, well past the 1 s limit, so an event at 1.5 s is valid yet too late
    // for the wait.
    auto clip = std::make_shared<engine::AnimationClip>("Point", 4.0f);
    if (eventAt >= 0.0f) clip->AddEvent(eventAt, "Mark");
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.push_back({});
    controller->states.back().name = "Point";
    controller->states.back().clip = clip;
    hand.Add<engine::Animator>().SetController(controller);
  }

  engine::Harness h;
  Marked* marked = nullptr;
};

TEST(AnimationWait, EndsByTheAnimationOrWhatCutsItShortAndWritesOneLineOnlyWhenItRunsOut) {
  const struct {
    const char* name;
    float eventAt;  // -1: the clip has no such event
    float cutAt;    // -1: nothing cuts the wait short
    float endsBy;   // the wait has ended by then, and not a frame before
    std::size_t lines;
  } cases[] = {
      {"the event comes", 0.4f, -1.0f, 0.4f, 0},
      {"the event never comes", -1.0f, -1.0f, kLimit, 1},
      {"the player cuts it short", -1.0f, 0.3f, 0.3f, 0},
      {"the event comes after the limit", 1.5f, -1.0f, kLimit, 1},
  };
  for (const auto& c : cases) {
    Played played(c.eventAt);
    Marked& marked = *played.marked;
    engine::StartTask(marked, Wait(marked));
    float elapsed = 0.0f;
    // The 3 s cap keeps a wait that never ends from hanging the test; the check on `done` then
    // fails instead.
    while (!marked.done && elapsed < 3.0f) {
      if (c.cutAt >= 0.0f && elapsed >= c.cutAt) marked.cut = true;
      played.h.Step();
      elapsed += kFrame;
    }
    EXPECT_TRUE(marked.done) << c.name;
    // Allows for a frame of delay between cause and end. For the 1 s limit the accepted range is
    // 1.05 give or take 0.075, that is 0.975 to 1.125.
    EXPECT_NEAR(elapsed, c.endsBy + kFrame, kFrame * 1.5f) << c.name;
    played.h.StepFor(2.0f);  // nothing more is written once the wait has ended
    const auto lines = played.h.GetJournal().Find(GameUtils::kAnimationWaitChannel);
    ASSERT_EQ(lines.size(), c.lines) << c.name;
    if (c.lines == 0) continue;
    EXPECT_EQ(lines[0].level, engine::Level::Warning) << c.name;
    EXPECT_EQ(lines[0].text, "wait timed out") << c.name;
    EXPECT_EQ(lines[0].Field("for"), "Mark") << c.name;
    EXPECT_EQ(lines[0].Field("seconds"), "1.00") << c.name;
    EXPECT_EQ(lines[0].Field("on"), "Canvas/Hand") << c.name;
  }
}

TEST(AnimationWait, AWaitWhoseEndAlreadyHoldsTakesNoFrame) {
  Played played(-1.0f);
  Marked& marked = *played.marked;
  marked.marked = true;
  engine::StartTask(marked, Wait(marked));
  // No step has been taken: the task runs up to its first suspension when started, and here it
  // meets none.
  EXPECT_TRUE(marked.done);
  EXPECT_EQ(played.h.GetJournal().Count(GameUtils::kAnimationWaitChannel), 0u);
}

TEST(AnimationWait, AnAnimatedObjectGoneMidWaitIsNotTouchedAgain) {
  Played played(-1.0f);
  Marked& marked = *played.marked;
  engine::Object& canvas = *marked.GetObject().Parent();
  bool done = false;
  // The task belongs to an object outside the canvas, so destroying the canvas removes the
  // animated object but not the task's owner.
  engine::Object& runner = played.h->CreateObject("Runner");
  Marked& owner = runner.Add<Marked>();
  const engine::Ref<Marked> watched(&marked);
  engine::StartTask(owner, WaitWhileAlive(marked.GetObject(), watched, done));
  played.h.Step(2);
  played.h->Destroy(canvas);
  // With the two frames before, about 0.4 s have passed, short of the 1 s limit. The wait can only
  // have ended through its condition.
  played.h.StepFor(0.3f);
  EXPECT_TRUE(done);
  EXPECT_EQ(played.h.GetJournal().Count(GameUtils::kAnimationWaitChannel), 0u);
}

}  // namespace
