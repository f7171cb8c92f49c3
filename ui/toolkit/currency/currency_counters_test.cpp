/*
 * Runs the two animated amount displays on a simulated engine, stepping frames instead of waiting
 * in real time. The counting tests build a `Container`, call `Setup` and then start a task, either
 * through `Run` to its end or by hand to look at a moment in between. The floating label is
 * checked after set-up, midway through its drift and after its removal.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "ui/toolkit/currency/container_currency_increase_handler.h"
#include "ui/toolkit/currency/currency_spawn_controller.h"

namespace ui {

namespace {

// A handler with its four handles bound to objects under one root. The objects belong to the
// harness's engine, so the harness must outlive this struct.
struct Container {
  explicit Container(engine::Harness& h) {
    engine::Engine& e = h.GetEngine();
    engine::Object& root = e.CreateObject("Gold");
    current = &e.CreateObject("Current", &root).Add<engine::Label>();
    delta = &e.CreateObject("Delta", &root).Add<engine::Label>();
    extra = &e.CreateObject("Extra", &root).Add<engine::Label>();
    extraLabel = &e.CreateObject("BonusLabel", &root);
    // Starts hidden, so `extraShown` can only become true if the handler itself shows the label.
    extraLabel->SetActive(false);
    handler = &root.Add<ContainerCurrencyIncreaseHandler>();
    handler->m_TextCurrentAmount = current;
    handler->m_TextDeltaAmount = delta;
    handler->m_TextExtraAmount = extra;
    handler->m_TextExtra = extraLabel;
  }

  // Runs the task to its end; the seconds it took.
  float Run(engine::Harness& h, engine::Task task) {
    const engine::TaskHandle running = engine::StartTask(*handler, std::move(task));
    float seconds = 0.0f;
    // The limit of 20 seconds keeps a task that never ends from hanging the test.
    while (running.IsRunning() && seconds < 20.0f) {
      h.Step();
      seconds += h.FrameTime();
      // Sampled every frame because the handler hides the label again before the task ends.
      if (extraLabel->ActiveSelf()) extraShown = true;
    }
    return seconds;
  }

  engine::Label* current = nullptr;
  engine::Label* delta = nullptr;
  engine::Label* extra = nullptr;
  engine::Object* extraLabel = nullptr;
  ContainerCurrencyIncreaseHandler* handler = nullptr;
  bool extraShown = false;
};

// Checks the stored amount as well as the text, as a following count would start from the stored
// one.
TEST(ContainerCurrencyIncreaseHandler, CountsTheDeltaIntoTheAmount) {
  engine::Harness h;
  Container c(h);
  c.handler->Setup(12000, 500, 0);
  EXPECT_EQ(c.current->Text(), "12000");
  EXPECT_EQ(c.delta->Text(), "+500");
  c.Run(h, c.handler->AnimateSingleValue());
  EXPECT_EQ(c.current->Text(), "12500");
  EXPECT_FALSE(c.delta->GetObject().ActiveSelf());
  EXPECT_EQ(c.handler->m_CurrentAmount, 12500);
}

// Durations add up from the parts that really run: a zero delta takes no time, and a zero bonus
// skips both the 0.9 second pause and the second count.
TEST(ContainerCurrencyIncreaseHandler, DeltaAndBonusTakeTheirTimesAndAddUp) {
  struct Case {
    int delta, extra;
    float seconds;
    bool extraShown;
  };
  for (const Case& k :
       {Case{500, 40, 1.5f + 0.9f + 1.5f, true}, Case{0, 40, 0.9f + 1.5f, true}, Case{500, 0, 1.5f, false}}) {
    engine::Harness h;
    // Frames of 0.025 seconds make 1.5 seconds 60 frames; the tolerance of 0.06 below leaves room
    // for about two extra frames.
    h.SetFrameTime(0.025f);
    Container c(h);
    c.handler->Setup(100, k.delta, k.extra);
    const float seconds = c.Run(h, c.handler->AnimatedMultipleValues());
    EXPECT_NEAR(seconds, k.seconds, 0.06f) << k.delta << " " << k.extra;
    EXPECT_EQ(c.current->Text(), std::to_string(100 + k.delta + k.extra));
    EXPECT_EQ(c.extraShown, k.extraShown);
    EXPECT_FALSE(c.delta->GetObject().ActiveSelf());
  }
}

// No frame is stepped after the start, so this holds only while the task runs up to its first wait
// inside `StartTask`.
TEST(ContainerCurrencyIncreaseHandler, ZeroDeltaHidesTheDeltaAtOnce) {
  engine::Harness h;
  Container c(h);
  c.handler->Setup(100, 0, 0);
  EXPECT_TRUE(c.delta->GetObject().ActiveSelf());
  engine::StartTask(*c.handler, c.handler->AnimateSingleValue());
  EXPECT_FALSE(c.delta->GetObject().ActiveSelf());
  EXPECT_EQ(c.current->Text(), "100");
}

// At 0.5 seconds the count gets only about halfway, near -15; the final 70 comes from the full
// delta added after the loop.
TEST(ContainerCurrencyIncreaseHandler, ShortDurationStillAddsTheFullDelta) {
  engine::Harness h;
  Container c(h);
  c.handler->m_AnimationDuration = 0.5f;
  c.handler->Setup(100, -30, 0);
  engine::StartTask(*c.handler, c.handler->AnimateSingleValue());
  h.StepFor(0.25f);
  // The remainder is still negative here, so the text starts with "+-".
  EXPECT_EQ(c.delta->Text().rfind("+-", 0), 0u) << c.delta->Text();
  h.StepFor(0.4f);
  EXPECT_EQ(c.current->Text(), "70");
}

// Zero counts as a gain, with a plus sign and in green.
TEST(CurrencySpawnController, FloatingLabelShowsSignAndColourAndGoesAway) {
  struct Case {
    float amount;
    const char* text;
    engine::Color color;
  };
  for (const Case& k :
       {Case{0, "+0", {0, 1, 0, 1}}, Case{-2.5f, "-2.5", {1, 0, 0, 1}}, Case{12, "+12", {0, 1, 0, 1}}}) {
    engine::Harness h;
    engine::Object& parent = h.GetEngine().CreateObject("Spawn");
    engine::Object& o = h.GetEngine().CreateObject("Amount", &parent);
    o.GetTransform().SetLocalPosition({5, 40, 0});
    auto& label = o.Add<engine::Label>();
    auto& group = o.Add<engine::UiGroup>();
    auto& floating = o.Add<CurrencySpawnController>();
    floating.Setup(k.amount);
    EXPECT_EQ(label.Text(), k.text);
    EXPECT_EQ(label.GetColor().r, k.color.r);
    EXPECT_EQ(label.GetColor().g, k.color.g);
    h.StepFor(1.0f);
    // At speed 2 about e^-2, or 0.14, of the way is left after one second: some 5 of the 40 units,
    // and the same share of the alpha.
    EXPECT_LT(o.GetTransform().LocalPosition().y, 10.0f);
    EXPECT_LT(group.GetAlpha(), 0.2f);
    // Brings the total to 2.1 seconds, just past the two-second removal.
    h.StepFor(1.1f);
    EXPECT_EQ(parent.ChildCount(), 0u) << k.amount;
  }
}

}  // namespace

}  // namespace ui
