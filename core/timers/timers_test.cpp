/*
 * Drives a timer and its clock image and label on a test canvas, and checks what they show after
 * each call. Tests call the timer directly, then step frames where a fade or a flash needs time to
 * run. The flash handle tells whether the latest flash is set or still running, and the renderer
 * colour shows how far it has come. The plain countdown gets one test with a harness of its own.
 */
#include <gtest/gtest.h>

#include "core/scene/screen_fader.h"
#include "core/timers/simple_timer.h"
#include "core/timers/tolk_timer.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

using engine::Color;

class TolkTimerTest : public ::testing::Test {
 protected:
  // The clock is made before the label, so it is child 0 of the timer's object; the fade-off test
  // reaches it by that index. The canvas used here exists already, since `ui` is a member built
  // before this body runs.
  TolkTimerTest() {
    engine::Object& root = engine::testing::MakeNode(*ui.canvasObject, "Timer").GetObject();
    timer = &root.Add<TolkTimer>();
    clock = &engine::testing::MakeNode(root, "Clock").GetObject().Add<engine::Image>();
    label = &engine::testing::MakeNode(root, "Seconds").GetObject().Add<engine::Label>();
    timer->clockImage = clock;
    timer->timeLeftText = label;
    ui.h.Step();
  }

  Color Tint() const { return clock->RendererColor(); }

  engine::testing::UiFixture ui;
  TolkTimer* timer = nullptr;
  engine::Image* clock = nullptr;
  engine::Label* label = nullptr;
};

TEST_F(TolkTimerTest, InitMakesARadialClockFromTheTop) {
  timer->InitTimer(45);
  EXPECT_EQ(clock->Type(), engine::ImageType::Filled);
  EXPECT_EQ(clock->GetFillMethod(), engine::FillMethod::Radial360);
  EXPECT_EQ(clock->FillOrigin(), static_cast<int>(engine::FillOrigin::Top));
  EXPECT_FLOAT_EQ(clock->FillAmount(), 1.0f) << "the fill is left as it was";
  EXPECT_EQ(label->Text(), "45");
}

TEST_F(TolkTimerTest, UpdateShowsTheShareAndSecondsLeft) {
  timer->InitTimer(60);
  timer->UpdateTimer(30);
  EXPECT_FLOAT_EQ(clock->FillAmount(), 0.5f);
  EXPECT_EQ(label->Text(), "30");
  EXPECT_FALSE(timer->flashRoutine.IsSet());
}

TEST_F(TolkTimerTest, FlashesAtAndBelowTheLimit) {
  const std::pair<int, bool> cases[] = {{11, false}, {10, true}, {0, true}, {-3, true}};
  for (const auto& [seconds, flashes] : cases) {
    // Cleared for each row: the flash started at 10 may still be running at 0, and its handle
    // would pass the check even if no new flash had begun.
    timer->flashRoutine = {};
    timer->UpdateTimer(seconds);
    EXPECT_EQ(timer->flashRoutine.IsRunning(), flashes) << seconds;
  }
}

TEST_F(TolkTimerTest, TheDrawListShowsTheFillTheSecondsAndTheFadedClock) {
  ScreenFader& fader = clock->GetObject().Add<ScreenFader>();
  fader.m_ClearAlpha = 0.25f;
  // With no fade time, the single step below is enough for the clock to reach alpha 0.25.
  fader.m_TimeToFade = 0.0f;
  timer->InitTimer(60);
  timer->UpdateTimer(30);
  timer->FadeOff();
  ui.h.Step();
  const engine::DrawItem* clockItem = ui.Draw().First("Timer/Clock");
  const engine::DrawItem* secondsItem = ui.Draw().First("Timer/Seconds");
  ASSERT_NE(clockItem, nullptr);
  ASSERT_NE(secondsItem, nullptr);
  EXPECT_EQ(clockItem->fill, "radial360 0.5");
  EXPECT_FLOAT_EQ(clockItem->color.a, 0.25f);
  EXPECT_EQ(secondsItem->text, "30");
}

TEST_F(TolkTimerTest, PausedChangesNothing) {
  timer->InitTimer(60);
  timer->UpdateTimer(40);
  timer->paused = true;
  timer->UpdateTimer(5);
  ui.h.StepFor(0.2f);
  EXPECT_FLOAT_EQ(clock->FillAmount(), 40.0f / 60.0f);
  EXPECT_EQ(label->Text(), "40");
  EXPECT_FALSE(timer->flashRoutine.IsSet());
  EXPECT_EQ(Tint(), Color::White());
}

TEST_F(TolkTimerTest, ATotalOfZeroFillsNothing) {
  // The share left would be 20 / 0; the timer gives a fill of 0 instead, while the label still
  // counts.
  timer->InitTimer(0);
  timer->UpdateTimer(20);
  EXPECT_FLOAT_EQ(clock->FillAmount(), 0.0f);
  EXPECT_EQ(label->Text(), "20");
}

TEST_F(TolkTimerTest, WithoutAClockTheLabelStillCounts) {
  timer->clockImage = {};
  timer->UpdateTimer(3);
  EXPECT_EQ(label->Text(), "3");
  EXPECT_FALSE(timer->flashRoutine.IsSet());
}

TEST_F(TolkTimerTest, AFlashTurnsTheClockToItsColourAndBackInOneInterval) {
  // With an interval of 1 s, the turn to red takes 0.3 s and the way back starts at 0.5 s. Frame 4
  // (0.4 s) sees red, frame 9 (0.9 s) sees white with the task still in its last wait, and frame
  // 11 is past the end.
  ui.h.SetFrameTime(0.1f);
  timer->UpdateTimer(5);
  ui.h.Step(4);
  EXPECT_EQ(Tint(), Color::Red());
  ui.h.Step(5);
  EXPECT_TRUE(timer->flashRoutine.IsRunning());
  EXPECT_EQ(Tint(), Color::White());
  ui.h.Step(2);
  EXPECT_FALSE(timer->flashRoutine.IsRunning());
}

TEST_F(TolkTimerTest, FadeOffStopsOnlyTheLastFlashAndFadesTheFaders) {
  ScreenFader& fader = timer->GetObject().Child(0).Add<ScreenFader>();
  fader.m_TimeToFade = 0.0f;
  ui.h.SetFrameTime(0.1f);
  timer->UpdateTimer(5);
  const engine::TaskHandle first = timer->flashRoutine;
  ui.h.Step(5);
  // Starts a second flash at about 0.5 s, which replaces the handle while the first still has half
  // its interval to run.
  timer->UpdateTimer(4);
  ui.h.Step();
  timer->FadeOff();
  EXPECT_TRUE(first.IsRunning()) << "the earlier flash is no longer tracked";
  EXPECT_FALSE(timer->flashRoutine.IsRunning());
  EXPECT_FLOAT_EQ(clock->RendererColor().a, 0.0f) << "the clock's fader went clear";
}

TEST(SimpleTimerTest, FallsByGameTimeAndPastZero) {
  engine::Harness h;
  h.SetFrameTime(0.5f);
  SimpleTimer& timer = h->CreateObject("Countdown").Add<SimpleTimer>();
  // 122 frames of 0.5 s take 61 s off the initial 60. Halves are exact in a float, so plain
  // equality holds.
  h.Step(122);
  EXPECT_EQ(timer.m_TargetTime, -1.0f);
  h.Step(2);
  EXPECT_EQ(timer.m_TargetTime, -2.0f);
}

}  // namespace
