/*
 * Tests the ultimate feedback by stepping frames of fixed length and reading back alphas, active
 * flags and played sounds. The fixture builds the handler around a flash bar of its own. The last
 * test covers the radial progress bar instead.
 */
#include "fight/hud/ultimate_feedback_handler.h"

#include <gtest/gtest.h>

#include "engine/testing/the.h"
#include "fight/hud/character_hud_layout.h"
#include "fight/hud/ultimate_progress_bar_handler.h"
#include "fight/testing/hud_fixture.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using engine::testing::The;

class UltimateFeedbackTest : public fight_testing::HudFixture {
 protected:
  UltimateFeedbackTest() {
    // Frame counts below translate into time through this: 10 steps are 0.5 s, the length of a
    // flash.
    h.SetFrameTime(0.05f);
    engine::Image& bar = ui::kit::Image(*canvasObject, "FlashBar", {0.0f, 0.0f}, {200.0f, 10.0f});
    bar.SetColor({0.2f, 0.4f, 1.0f, 1.0f});
    feedback = &fight::BuildUltimateFeedback(*canvasObject, bar);
    h.Step();
  }

  float BarAlpha() const { return The(feedback->m_ImageFlashBar).GetColor().a; }
  float ImageAlpha() const { return The(feedback->m_ImageFlash).GetColor().a; }
  bool Shown(const engine::Ref<ui::UIAnimationHandler>& animation) const {
    return The(animation).GetObject().ActiveSelf();
  }

  UltimateFeedbackHandler* feedback = nullptr;
};

// Walks the thresholds from both sides: 399 is the last gain with a bar flash alone, 400 the first
// with the good animation. Zero and negative gains do nothing.
TEST_F(UltimateFeedbackTest, TheGainDecidesFlashAnimationAndSound) {
  struct Case {
    int gain;
    bool barFlash;
    bool imageFlash;
    bool good;
    bool excellent;
    std::vector<std::string> sounds;
  } const cases[] = {
      {0, false, false, false, false, {}},
      {-50, false, false, false, false, {}},
      {399, true, false, false, false, {}},
      {400, true, true, true, false, {"ULTIMATE_NICE"}},
      {600, true, true, false, true, {"ULTIMATE_GREAT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gain);
    // Ends what the previous case left running; otherwise m_Animating would make the handler
    // ignore this one.
    feedback->OnAnimationDone();
    // 15 steps are 0.75 s, enough for the previous case's flash to run out.
    h.Step(15);
    // Drops earlier sounds, so that the comparison below sees this case's alone.
    TakeSounds();
    feedback->ShowFeedback(c.gain, true);
    float bar = 0.0f;
    float image = 0.0f;
    // Five steps stay within the flash. The highest alpha is kept because the curve may be at zero
    // in a single frame.
    for (int frame = 0; frame < 5; ++frame) {
      h.Step();
      bar = std::max(bar, BarAlpha());
      image = std::max(image, ImageAlpha());
    }
    EXPECT_EQ(bar > 0.0f, c.barFlash);
    EXPECT_EQ(image > 0.0f, c.imageFlash);
    EXPECT_EQ(Shown(feedback->m_AnimationGood), c.good);
    EXPECT_EQ(Shown(feedback->m_AnimationExcellent), c.excellent);
    EXPECT_EQ(feedback->m_Animating, c.good || c.excellent);
    EXPECT_EQ(TakeSounds(), c.sounds);
  }
}

// The second gain of 700 would be enough for the excellent animation, so its absence shows that
// the running feedback blocks it.
TEST_F(UltimateFeedbackTest, AFeedbackRunningTakesNoOtherAndEndsWithItsAnimation) {
  feedback->ShowFeedback(400, true);
  h.Step(12);  // past the flash, while the animation plays
  TakeSounds();
  feedback->ShowFeedback(700, true);
  h.Step(3);
  EXPECT_FLOAT_EQ(BarAlpha(), 0.0f) << "no new flash";
  EXPECT_FALSE(Shown(feedback->m_AnimationExcellent));
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{});
  feedback->ShowReady();
  h.Step(3);
  EXPECT_FLOAT_EQ(BarAlpha(), 0.0f) << "no ready flash either";

  // Nothing calls OnAnimationDone here; the handler's own watcher has to notice that the sequence
  // stopped.
  h.Step(20);
  EXPECT_FALSE(feedback->m_Animating) << "the good animation's end ended the feedback";
  EXPECT_FALSE(Shown(feedback->m_AnimationGood));
  EXPECT_FALSE(The(feedback->m_ContainerVFX).ActiveSelf());
}

// The gain of 450 is needed to flash the image as well as the bar.
TEST_F(UltimateFeedbackTest, OverTheFlashTheBarIsTwiceAsOpaqueAsTheImage) {
  feedback->ShowFeedback(450, false);
  int frames = 0;
  for (; frames < 20; ++frames) {
    h.Step();
    const float bar = BarAlpha();
    const float image = ImageAlpha();
    EXPECT_FLOAT_EQ(bar, 2.0f * image) << "frame " << frames;
    // A zero in the first frame may be the start of the curve, so only a later one counts as the
    // end. The limit of 20 frames stops the loop if the flash never ends.
    if (bar == 0.0f && frames > 0) break;
  }
  // The flash lasts 0.5 s: ten frames of 0.05 s, an eleventh when the sum
  // of the frame times falls short of it.
  EXPECT_GE(frames, 9);
  // The index starts at 0, so ending in the tenth frame gives 9 and in the eleventh 10.
  EXPECT_LE(frames, 10);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{}) << "no sound asked for";
}

// The ready flash clears m_Animating by itself after its 0.5 s, but hiding the effects takes a
// call to OnAnimationDone.
TEST_F(UltimateFeedbackTest, TheReadyFlashLeavesTheEffectsShownUntilTheAnimationsEnd) {
  feedback->ShowReady();
  EXPECT_TRUE(feedback->m_Animating);
  h.Step(15);
  EXPECT_FALSE(feedback->m_Animating);
  EXPECT_TRUE(The(feedback->m_ContainerVFX).ActiveSelf());
  feedback->OnAnimationDone();
  EXPECT_FALSE(The(feedback->m_ContainerVFX).ActiveSelf());
}

// The image stays clear too, because the flash routine gives up without a bar. The animation and
// its sound do not depend on it.
TEST_F(UltimateFeedbackTest, WithoutAFlashBarTheAnimationsStillPlay) {
  feedback->m_ImageFlashBar = nullptr;
  feedback->ShowFeedback(600, true);
  h.Step(3);
  EXPECT_TRUE(Shown(feedback->m_AnimationExcellent));
  EXPECT_FLOAT_EQ(ImageAlpha(), 0.0f);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"ULTIMATE_GREAT"});
}

TEST_F(UltimateFeedbackTest, TheRadialBarFillsItsFlashAndPredictionLayers) {
  engine::Object& object = ui::kit::Panel(*canvasObject, "UltimateRadial", {300.0f, 0.0f}, {80.0f, 80.0f});
  auto& bar = object.Add<UltimateProgressBarHandler>();
  bar.m_ProgressBar = &ui::kit::Image(object, "Base", {0.0f, 0.0f}, {80.0f, 80.0f});
  bar.m_FlashProgressBar = &ui::kit::Image(object, "Flash", {0.0f, 0.0f}, {80.0f, 80.0f});
  bar.m_PredictionProgressBar = &ui::kit::Image(object, "Prediction", {0.0f, 0.0f}, {80.0f, 80.0f});
  bar.m_ContainerSeparators = &ui::kit::Panel(object, "Separators", {0.0f, 0.0f}, {80.0f, 80.0f});
  bar.m_Separator = &ui::kit::Panel(object, "Separator", {0.0f, 0.0f}, {2.0f, 8.0f});
  bar.Setup(400.0f, 200.0f);
  // Calling through the base type checks that SetValue is overridden: only the override fills the
  // flash layer. 100 of 400 gives 0.25.
  ui::RadialProgressBarHandler& base = bar;
  base.SetValue(100.0f);
  EXPECT_FLOAT_EQ(The(bar.m_FlashProgressBar).FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(The(bar.m_ProgressBar).FillAmount(), 0.25f);
  // The prediction is measured against the same maximum: 300 of 400 is 0.75.
  bar.SetPredictionValue(300.0f);
  EXPECT_FLOAT_EQ(The(bar.m_PredictionProgressBar).FillAmount(), 0.75f);
  bar.SetPredictionStatus(false);
  EXPECT_FALSE(The(bar.m_PredictionProgressBar).GetObject().ActiveSelf());
}

}  // namespace

}  // namespace fight
