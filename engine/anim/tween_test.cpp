/*
 * Checks tweens, sequences and the sequencer component end to end, in fixed 0.1 s frames on two
 * objects, A and B. Most tests use linear easing, so that the expected value is simply the change
 * times the elapsed share of the duration. Callbacks append to a shared log, whose order and
 * length show what ran, when and how often. The sequencer tests build on the same fixture and add
 * a component that assembles its sequence from a list of steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/sequence.h"
#include "engine/anim/sequencer.h"
#include "engine/anim/tween.h"
#include "engine/core/harness.h"
#include "engine/core/task.h"
#include "engine/testing/vector_expectations.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A stand-in widget: what alpha and colour tweens drive.
struct Swatch : Component, AlphaTarget, ColorTarget {
  float alpha = 1.0f;
  Color color = Color::White();
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
  Color GetColor() const override { return color; }
  void SetColor(const Color& c) override { color = c; }
};

// An empty component that only serves as the owner of the awaiting task.
struct Runner : Component {};

class Tweens : public ::testing::Test {
 protected:
  Tweens() { h.SetFrameTime(0.1f); }
  Vec3 Pos(const Object& o) const { return o.GetTransform().Position(); }

  Harness h;
  Engine& e = h.GetEngine();
  Object& a = e.CreateObject("A");
  Object& b = e.CreateObject("B");
  Log log;
};

using testing::ExpectNear;

TEST_F(Tweens, BlendableRelativeMovesAddUpWhilePlainOnesOverwriteEachOther) {
  BlendableMoveBy(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  BlendableMoveBy(a, {0, 4, 0}, 0.5f).SetEase(Ease::Linear);
  h.Step(3);
  // After 0.3 s the first move has added 10 × 0.3 and the second, half as long, 4 × 0.6; neither
  // wipes out the other.
  ExpectNear(Pos(a), {3, 2.4f, 0});
  h.Step(7);
  ExpectNear(Pos(a), {10, 4, 0});

  // Plain relative moves each write their own path: the second one took its
  // start after the first had moved one frame, and overwrites it.
  MoveBy(b, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  // The runner advances tweens in the order they were made, so this one writes last in each pass.
  // Its captured x of 1 therefore stays to the end.
  MoveBy(b, {0, 4, 0}, 1.0f).SetEase(Ease::Linear);
  h.Step(10);
  ExpectNear(Pos(b), {1, 4, 0});
}

TEST_F(Tweens, AbsoluteFromAndDelayedMovesCaptureTheirStartWhenTheyStart) {
  a.GetTransform().SetPosition({1, 0, 0});
  Tween from = MoveFrom(a, {5, 0, 0}, 1.0f).SetEase(Ease::Linear);
  ExpectNear(Pos(a), {5, 0, 0});  // jumps to its start at once

  b.GetTransform().SetPosition({0, 0, 0});
  Move(b, {0, 10, 0}, 0.5f).SetDelay(0.2f).SetEase(Ease::Linear);
  h.Step();
  b.GetTransform().SetPosition({0, 2, 0});  // moved elsewhere during the delay
  h.Step(2);
  // The position is 0.3, which is 0.1 past the delay and 0.2 of the 0.5 s duration. The start is
  // the moved 2, not the 0 it had when the tween was made.
  ExpectNear(Pos(b), {0, 2 + 8 * 0.2f, 0});
  h.Step(8);
  ExpectNear(Pos(a), {1, 0, 0});
  ExpectNear(Pos(b), {0, 10, 0});
  EXPECT_TRUE(from.IsComplete());
}

TEST_F(Tweens, EasingByNameByOvershootAndByCurve) {
  struct Case {
    const char* ease;
    float overshoot;
    float at;
    float expected;
  };
  const Case cases[] = {
      {"Linear", 0, 0.5f, 0.5f},   {"InQuad", 0, 0.5f, 0.25f},
      {"OutQuad", 0, 0.5f, 0.75f}, {"InOutCubic", 0, 0.25f, 0.0625f},
      {"OutBack", 0, 1.0f, 1.0f},  {"InBack", 0.0f, 0.5f, 0.125f},  // no overshoot: a cube
  };
  for (const Case& c : cases) {
    const auto ease = EaseFromName(c.ease);
    ASSERT_TRUE(ease.has_value()) << c.ease;
    EXPECT_NEAR(EaseValue(*ease, c.at, c.overshoot), c.expected, 1e-5f) << c.ease;
  }
  // Names are matched with their exact case.
  EXPECT_FALSE(EaseFromName("outback").has_value());
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "overshoots past the end";
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 3.0f), EaseValue(Ease::OutBack, 0.7f));

  // A curve is read over its own key times: 0..2 here.
  ScaleTo(a, {2, 2, 2}, 1.0f).SetEase(Curve::Linear(0, 0, 2, 1));
  h.Step(5);
  // Halfway through, the curve is read at 1.0 and gives 0.5, so the scale goes from 1 to 1.5.
  EXPECT_NEAR(a.GetTransform().LocalScale().x, 1.5f, 1e-4f);
}

TEST_F(Tweens, LoopsRestartOrYoyoAndEndWhereTheirLastLoopEnds) {
  Tween restart = Move(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
  Tween yoyo = Move(b, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  h.Step(13);
  // At 1.3 s both are 0.3 into their second loop: the restarting one is at 3, the yoyo one runs
  // back from 10 and is at 7.
  ExpectNear(Pos(a), {3, 0, 0});
  ExpectNear(Pos(b), {7, 0, 0});
  EXPECT_TRUE(restart.IsPlaying());
  h.Step(7);
  ExpectNear(Pos(a), {10, 0, 0});
  ExpectNear(Pos(b), {0, 0, 0});
  EXPECT_TRUE(yoyo.IsDone());
}

TEST_F(Tweens, TimeScaleZeroHoldsScaledTweensButNotUnscaledOnes) {
  Move(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Move(b, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  h.SetTimeScale(0.0f);
  h.Step(5);
  ExpectNear(Pos(a), {0, 0, 0});
  ExpectNear(Pos(b), {5, 0, 0});
}

TEST_F(Tweens, KillStopsWithoutCompletingWhileCompleteAndKillWithCompleteRunCallbacks) {
  Tween killed = Move(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("a"); });
  Tween completed = Move(b, {10, 0, 0}, 1.0f).OnComplete([&] { log.push_back("b"); });
  h.Step(5);
  killed.Kill();
  // Jumps to the end and runs the callback at once, without waiting for a pass. The ten later
  // frames show that it is not run twice.
  completed.Complete();
  EXPECT_EQ(log, Log{"b"});
  ExpectNear(Pos(b), {10, 0, 0});
  h.Step(10);
  ExpectNear(Pos(a), {5, 0, 0});
  EXPECT_TRUE(killed.IsDone());
  EXPECT_FALSE(killed.IsPlaying());
  EXPECT_EQ(log, Log{"b"}) << "neither runs again";

  Object& c = e.CreateObject("C");
  Tween third = ScaleTo(c, {3, 3, 3}, 1.0f).OnComplete([&] { log.push_back("c"); });
  // This tween has not been through a single pass. Completing it captures the start first and then
  // applies the end.
  third.Kill(true);
  EXPECT_EQ(log, (Log{"b", "c"}));
  EXPECT_EQ(c.GetTransform().LocalScale(), (Vec3{3, 3, 3}));
}

TEST_F(Tweens, SequenceRunsIntervalAppendJoinCallbackAndEndCallbackInOrder) {
  Swatch& swatch = b.Add<Swatch>();
  (void)swatch;
  Sequence s = MakeSequence(e);
  // Interval 0.25; move 0.25..0.65 with the fade joined 0.25..0.45; the
  // callback at 0.65; the scale 0.65..0.85.
  s.Append(MoveBy(a, {2, 0, 0}, 0.4f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("move"); }))
      .Join(Fade(swatch, 0.0f, 0.2f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("fade"); }))
      .AppendCallback([&] { log.push_back("callback"); })
      .Append(ScaleTo(a, {2, 2, 2}, 0.2f).OnComplete([&] { log.push_back("scale"); }))
      .PrependInterval(0.25f);
  s.OnComplete([&] { log.push_back("end"); });

  h.Step(2);
  ExpectNear(Pos(a), {0, 0, 0});
  EXPECT_EQ(swatch.alpha, 1.0f) << "the start interval holds everything back";
  // At 0.3 s the sequence is 0.05 past the interval: 0.05 / 0.4 of a move by 2 is 0.25, and 0.05 /
  // 0.2 of the fade leaves alpha at 0.75.
  h.Step();
  ExpectNear(Pos(a), {0.25f, 0, 0});
  EXPECT_NEAR(swatch.alpha, 0.75f, 1e-5f) << "joined: starts with the move";
  h.Step(2);
  EXPECT_EQ(log, Log{"fade"});
  // Reaches 0.7, crossing the move's end and the callback, both at 0.65. The move must report
  // first, because the callback was appended after it.
  h.Step(2);
  EXPECT_EQ(log, (Log{"fade", "move", "callback"}));
  h.Step(2);
  EXPECT_EQ(log, (Log{"fade", "move", "callback", "scale", "end"}));
  EXPECT_TRUE(s.IsDone());
}

TEST_F(Tweens, CompletingASequenceAtOnceRunsEveryCallbackInTimeOrder) {
  Sequence s = MakeSequence(e);
  s.AppendCallback([&] { log.push_back("first"); })
      .Append(MoveBy(a, {1, 0, 0}, 1.0f).OnComplete([&] { log.push_back("move"); }))
      .AppendCallback([&] { log.push_back("last"); })
      .OnComplete([&] { log.push_back("end"); });
  // No frame has run yet, so this single jump has to start and finish every part in order.
  s.Complete();
  EXPECT_EQ(log, (Log{"first", "move", "last", "end"}));
  ExpectNear(Pos(a), {1, 0, 0});

  Sequence silent = MakeSequence(e);
  silent.Append(MoveBy(b, {1, 0, 0}, 1.0f)).AppendCallback([&] { log.push_back("never"); });
  // Without callbacks the values still reach their end; only the log stays at its four entries.
  silent.Complete(false);
  ExpectNear(Pos(b), {1, 0, 0});
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(Tweens, RewoundSequenceReturnsEveryTargetAndReplaysItsCallbacks) {
  Sequence s = MakeSequence(e);
  s.AppendCallback([&] { log.push_back("start"); })
      .Append(MoveBy(a, {1, 0, 0}, 0.2f))
      .Append(MoveBy(a, {0, 1, 0}, 0.2f))
      .SetAutoKill(false);
  h.Step(5);
  ExpectNear(Pos(a), {1, 1, 0});
  // Both moves act on the same object, one after the other, so both have to be undone to get back
  // to the origin.
  s.Rewind();
  ExpectNear(Pos(a), {0, 0, 0});
  EXPECT_FALSE(s.IsPlaying());
  s.Play();
  EXPECT_TRUE(s.IsPlaying()) << "rewinding leaves it ready to play again";
  h.Step(5);
  ExpectNear(Pos(a), {1, 1, 0});
  EXPECT_EQ(log, (Log{"start", "start"}));
}

TEST_F(Tweens, YoyoSequenceRunsItsCallbacksAgainOnTheWayBack) {
  Sequence s = MakeSequence(e);
  s.Append(MoveBy(a, {1, 0, 0}, 0.2f).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("middle"); })
      .Append(MoveBy(a, {0, 1, 0}, 0.2f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo);
  // One loop lasts 0.4 s. The callback sits at 0.2 on the way out and is crossed again at 0.6 on
  // the way back, when the second move has been undone.
  h.Step(4);
  ExpectNear(Pos(a), {1, 1, 0});
  h.Step(4);
  ExpectNear(Pos(a), {0, 0, 0});
  EXPECT_EQ(log, (Log{"middle", "middle"}));
}

TEST_F(Tweens, PauseAllWithTargetPausesOnlyThatTargetsTweens) {
  Move(a, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Tween other = Move(b, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
  h.Step(2);
  EXPECT_EQ(PauseAllWithTarget(e, a), 1);
  h.Step(2);
  // Stays at the 2 units of the first two frames, while the other tween goes on to 4.
  ExpectNear(Pos(a), {2, 0, 0});
  ExpectNear(Pos(b), {4, 0, 0});
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(Tweens, DestroyedTargetKillsItsTweenSilently) {
  Object& doomed = e.CreateObject("Doomed");
  Tween t = Move(doomed, {1, 0, 0}, 1.0f).OnComplete([&] { log.push_back("done"); });
  h.Step();
  e.Destroy(doomed);
  // The move would have ended within 10 frames, so an empty log after 20 shows that its callback
  // was dropped and not just late.
  h.Step(20);
  EXPECT_TRUE(t.IsDone());
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ActiveTweenCount(e), 0u);
}

TEST_F(Tweens, KeptTweenRestartsFromItsStartAndPunchReturnsToWhereItWas) {
  a.GetTransform().SetLocalScale({1, 1, 1});
  Tween punch = PunchScale(a, {1, 1, 0}, 0.75f).SetAutoKill(false);
  h.Step(2);
  // At 0.2 s the fraction is about 0.27, between two zero crossings of the 10 swings, so the scale
  // is visibly off its start. The punch has no z part, so z must stay exactly 1.
  EXPECT_NE(a.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(a.GetTransform().LocalScale().z, 1.0f);
  h.Step(6);
  ExpectNear(a.GetTransform().LocalScale(), {1, 1, 1});
  EXPECT_FALSE(punch.IsPlaying());
  punch.Restart();
  EXPECT_TRUE(punch.IsPlaying());
  // The restart reuses the start values captured the first time, so the second run also settles on
  // 1 and does not drift.
  h.Step(8);
  ExpectNear(a.GetTransform().LocalScale(), {1, 1, 1});
}

TEST_F(Tweens, ATaskAwaitsATweenAndResumesInTheTaskPassAfterItCompletes) {
  Runner& runner = a.Add<Runner>();
  Tween t = Move(b, {1, 0, 0}, 0.3f);
  auto wait = [&]() -> Task {
    co_await Await(t);
    log.push_back("resumed at " + std::to_string(e.GetTime().FrameCount()));
  };
  e.StartTask(runner, wait());
  h.Step(3);
  // Still true although the tween has been killed automatically: killing leaves the completed flag
  // set.
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(log.empty()) << "the tween completes in the animation step, after the task pass";
  h.Step();
  EXPECT_EQ(log, Log{"resumed at 4"});
}

TEST_F(Tweens, ColourTweenDrivesItsTarget) {
  Swatch& swatch = a.Add<Swatch>();
  ColorTo(swatch, Color{0, 0, 0, 0}, 0.2f).SetEase(Ease::Linear);
  h.Step();
  // Halfway from white to all zeros, alpha included.
  EXPECT_NEAR(swatch.color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(swatch.color.a, 0.5f, 1e-5f);
  h.Step();
  EXPECT_EQ(swatch.color, (Color{0, 0, 0, 0}));
}

TEST_F(Tweens, AddingATweenToASecondSequenceIsRefused) {
  Tween t = MoveBy(a, {1, 0, 0}, 0.2f);
  Sequence first = MakeSequence(e);
  first.Append(t);
  Sequence second = MakeSequence(e);
  second.Append(t);
  // The refused tween adds no length to the second sequence, and the refusal is journaled once.
  EXPECT_EQ(second.Duration(), 0.0f);
  EXPECT_EQ(h.GetJournal().Count("tween", "cannot be added"), 1u);
}

class Sequencers : public Tweens {
 protected:
  // The sequencer sits on A but moves B: up by 1 in 0.2 s, then a callback. Logging the completed
  // event in the same list shows that it comes after the last step.
  Sequencer& MakeSequencer() {
    Sequencer& s = a.Add<Sequencer>();
    SequencerStep move;
    move.kind = SequencerStep::Kind::MoveBy;
    move.object = &b;
    move.vector = {0, 1, 0};
    move.duration = 0.2f;
    move.ease = Ease::Linear;
    SequencerStep callback;
    callback.kind = SequencerStep::Kind::Callback;
    callback.callback = [this] { log.push_back("step"); };
    s.steps = {move, callback};
    s.completed.Add(this, [this] { log.push_back("completed"); });
    return s;
  }
};

TEST_F(Sequencers, BuiltSequenceWaitsPausedAndPlaysFromItsStartEachTime) {
  Sequencer& s = MakeSequencer();
  Sequence built = s.Build();
  // Unlike a sequence from MakeSequence, a built one does not run by itself, so three frames
  // change nothing.
  h.Step(3);
  EXPECT_FALSE(s.IsPlaying());
  ExpectNear(Pos(b), {0, 0, 0});
  s.Play();
  h.Step(2);
  EXPECT_EQ(log, (Log{"step", "completed"}));
  ExpectNear(Pos(b), {0, 1, 0});
  s.Rewind();
  s.Play();
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(s.Current(), built) << "the same sequence plays again";
  h.Step();
  // Half of the move from the original 0. Without the rewind to the start values it would go on
  // from 1.
  ExpectNear(Pos(b), {0, 0.5f, 0});
}

TEST_F(Sequencers, CompleteNowRunsTheCallbacksAndTheCompletionEvent) {
  Sequencer& s = MakeSequencer();
  s.Play();
  h.Step();
  // Called at 0.1 s, halfway through the move, so the step callback and the completion still lie
  // ahead.
  s.CompleteNow();
  EXPECT_EQ(log, (Log{"step", "completed"}));
  ExpectNear(Pos(b), {0, 1, 0});
}

TEST_F(Sequencers, LoopCountAndPauseAllWithTheSequencerAsTarget) {
  Sequencer& s = MakeSequencer();
  s.SetLoopCount(100000);
  s.Play();
  h.Step(5);
  // One loop lasts 0.2 s, so 0.5 s holds two whole loops. The completed event is absent because
  // loops remain.
  EXPECT_EQ(log, (Log{"step", "step"}));
  EXPECT_EQ(PauseAllWithTarget(e, s), 1);
  h.Step(5);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(s.IsPlaying());
}

// A receiver whose call counts; registered by name like a scene's.
class CallCounter : public Component {
 public:
  // The defaulted copy constructor does not run this body, so a copy has the call only through
  // what it copies from its base. The member pointer names no object, which lets the copy's entry
  // act on the copy.
  CallCounter() { RegisterCall("Ping", &CallCounter::Ping); }
  CallCounter(const CallCounter&) = default;
  void Ping() { ++calls; }
  int calls = 0;
};

TEST_F(Sequencers, ACallByNameReachesTheCopysOwnReceiver) {
  CallCounter& counter = a.Add<CallCounter>();
  Sequencer& s = a.Add<Sequencer>();
  SequencerStep ping;
  ping.kind = SequencerStep::Kind::Callback;
  ping.component = &counter;
  ping.call = "Ping";
  // Same receiver, but a name nobody registered. It follows the working call and must only cost a
  // warning.
  SequencerStep missing = ping;
  missing.call = "Pong";
  s.steps = {ping, missing};
  Object& copy = Instantiate(a);
  copy.Get<Sequencer>()->Play();
  h.Step();
  // The step was set up with the original's counter; the copy must reach its own, and the
  // original's must stay at 0.
  EXPECT_EQ(copy.Get<CallCounter>()->calls, 1);
  EXPECT_EQ(counter.calls, 0);
  EXPECT_EQ(h.GetJournal().Count("tween", "No receiver for sequencer call 'Pong'"), 1u);
}

TEST_F(Sequencers, StepWithoutAFittingTargetIsSkippedWithAWarning) {
  Sequencer& s = a.Add<Sequencer>();
  SequencerStep fade;
  fade.kind = SequencerStep::Kind::Fade;
  fade.component = &s;  // not an alpha target
  fade.duration = 1.0f;
  s.steps = {fade};
  Sequence built = s.Build();
  EXPECT_EQ(built.Duration(), 0.0f);
  EXPECT_EQ(h.GetJournal().Count("tween", "without a fitting target"), 1u);
}

}  // namespace
}  // namespace engine
