/*
 * Drives the fader on a canvas cover and reads back the alpha of the image's renderer colour. The
 * harness's time scale separates game time, which the delay uses, from real time, which the fade
 * uses.
 */
#include "core/scene/screen_fader.h"

#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"

namespace {

class ScreenFaderTest : public ::testing::Test {
 protected:
  ScreenFaderTest() {
    engine::Object& cover = engine::testing::MakeNode(*ui.canvasObject, "Cover").GetObject();
    image = &cover.Add<engine::Image>();
    fader = &cover.Add<ScreenFader>();
    ui.h.Step();
  }

  float Alpha() const { return image->RendererColor().a; }

  engine::testing::UiFixture ui;
  engine::Image* image = nullptr;
  ScreenFader* fader = nullptr;
};

// Four frames of 0.25 s make up the default fade of 1 s. With the time scale at 0, a fade in game
// time would never move.
TEST_F(ScreenFaderTest, FadesOnInOneSecondOfRealTimeWhilePaused) {
  image->SetRendererColor(engine::Color::White().WithAlpha(0.0f));
  ui.h.SetTimeScale(0.0f);
  ui.h.SetFrameTime(0.25f);
  fader->FadeOn();
  ui.h.Step(2);
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  ui.h.Step(2);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_FALSE(image->IsFading());
}

TEST_F(ScreenFaderTest, FadeOffThenFadeOnEndsSolid) {
  fader->m_SolidAlpha = 0.8f;
  fader->FadeOff();
  fader->FadeOn();
  // Both fades start at once and the later one wins; 1.5 s is well past its 1 s.
  ui.h.StepFor(1.5f);
  EXPECT_FLOAT_EQ(Alpha(), 0.8f);
  const engine::DrawItem* drawn = ui.Draw().First("Cover");
  ASSERT_NE(drawn, nullptr);
  EXPECT_FLOAT_EQ(drawn->color.a, 0.8f) << "the draw list shows the fader's alpha";
}

TEST_F(ScreenFaderTest, WaitsItsDelayInGameTimeBeforeFading) {
  fader->m_Delay = 0.5f;
  fader->m_TimeToFade = 0.0f;
  ui.h.SetFrameTime(0.1f);
  ui.h.SetTimeScale(0.5f);
  fader->FadeOff();
  ui.h.Step(9);  // 0.45 s of game time
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // Each frame is 0.1 s x 0.5 = 0.05 s of game time, so 11 frames give 0.55 s, past the 0.5 s
  // delay.
  ui.h.Step(2);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(ScreenFaderTest, NamedCallsReachTheFades) {
  fader->m_TimeToFade = 0.0f;
  ASSERT_TRUE(fader->GetObject().SendCall("FadeOff"));
  // No step is needed: without a delay or a fade time the call sets the alpha at once.
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

}  // namespace
