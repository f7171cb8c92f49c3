/*
 * Drives the three tweens through the engine harness and checks what they write to groups and
 * transforms. Tests with timed rows use frames of 1/8 s, which floats hold exactly, so steps land
 * on the listed times. The clock only moves forward, so rows must be in ascending order.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/ui_group.h"
#include "ui/tweens/tween_alpha.h"
#include "ui/tweens/tween_rotation.h"
#include "ui/tweens/tween_scale_yo_yo.h"

namespace ui {

namespace {

// Steps until the game clock reads `seconds` (the default frame is 1/60 s).
void StepTo(engine::Harness& h, float seconds) {
  while (h.GetEngine().GetTime().SinceStart() + 1e-4f < seconds) h.Step();
}

TEST(TweenAlpha, PulsesOnTheSharedClock) {
  engine::Harness h;
  h.SetFrameTime(0.125f);
  engine::Engine& e = h.GetEngine();
  engine::Object& first = e.CreateObject("First");
  engine::UiGroup& firstGroup = first.Add<engine::UiGroup>();
  first.Add<TweenAlpha>();
  struct Row {
    float time, alpha;
  };
  // With the default duration of 0.75, time 0.375 gives p = 0.5 and 3 * 0.25 - 2 * 0.125 = 0.5;
  // 0.75 is the peak and 1.5 the end of the period.
  const Row rows[] = {{0.375f, 0.5f}, {0.75f, 1.0f}, {1.5f, 0.0f}};
  engine::Object& second = e.CreateObject("Second");
  engine::UiGroup& secondGroup = second.Add<engine::UiGroup>();
  for (const Row& r : rows) {
    StepTo(h, r.time);
    EXPECT_NEAR(firstGroup.GetAlpha(), r.alpha, 1e-5f) << r.time;
    // A pulse enabled later is in step with the first one on every frame.
    if (second.Get<TweenAlpha>() == nullptr) second.Add<TweenAlpha>();
    // Gives the tween added above a frame to write its value before the groups are compared.
    h.Step();
    EXPECT_FLOAT_EQ(secondGroup.GetAlpha(), firstGroup.GetAlpha()) << r.time;
  }
}

TEST(TweenAlpha, ZeroDurationOrNoGroupIsHeld) {
  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  engine::Object& held = e.CreateObject("Held");
  engine::UiGroup& group = held.Add<engine::UiGroup>();
  held.Add<TweenAlpha>().m_Duration = 0.0f;
  engine::Object& bare = e.CreateObject("Bare");
  bare.Add<TweenAlpha>();
  // Half a second spans about 30 frames, so an error repeated on every update would push the count
  // well past one.
  h.StepFor(0.5f);
  EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);
  int errors = 0;
  for (const engine::JournalEntry& entry : e.GetJournal().Entries()) {
    if (entry.level == engine::Level::Error && entry.text.find("Bare") != std::string::npos) ++errors;
  }
  EXPECT_EQ(errors, 1);
}

TEST(TweenRotation, TurnsWithGameTime) {
  engine::Harness h;
  engine::Object& o = h.GetEngine().CreateObject("Spinner");
  o.Add<TweenRotation>();
  h.Step();  // the first update runs after the start frame
  const float before = o.GetTransform().LocalEulerAngles().z;
  h.Step(60);
  // Sixty frames of 1/60 s make one second, hence the default 50 degrees.
  EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z - before, 50.0f, 1e-2f);
  h.SetTimeScale(0.0f);
  const float paused = o.GetTransform().LocalEulerAngles().z;
  h.Step(30);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalEulerAngles().z, paused);
}

TEST(TweenScaleYoYo, PulsesOnlyOnceStarted) {
  engine::Harness h;
  h.SetFrameTime(0.125f);
  engine::Object& o = h.GetEngine().CreateObject("Pulse");
  o.GetTransform().SetLocalScale({2.0f, 3.0f, 4.0f});
  TweenScaleYoYo& pulse = o.Add<TweenScaleYoYo>();
  // One second passes unstarted; the unequal axes would reveal a uniform write.
  h.Step(8);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().y, 3.0f);

  pulse.Scale(1.0f, 1.2f);
  struct Row {
    float time, scale;
  };
  // Scale is called at about 1.0 s, yet the low point falls at 1.5, a multiple of the period,
  // because phase counts from the clock's start and not from the call.
  const Row rows[] = {{1.5f, 1.0f}, {2.25f, 1.2f}, {3.0f, 1.0f}, {3.75f, 1.2f}};
  for (const Row& r : rows) {
    StepTo(h, r.time);
    const engine::Vec3 s = o.GetTransform().LocalScale();
    EXPECT_NEAR(s.x, r.scale, 1e-5f) << r.time;
    EXPECT_FLOAT_EQ(s.y, s.x) << r.time;
    EXPECT_FLOAT_EQ(s.z, s.x) << r.time;
  }
}

}  // namespace

}  // namespace ui
