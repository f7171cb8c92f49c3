/*
 * Exercises the fade, spin, colour and sound components on a test engine whose frames are stepped
 * by hand. Where a test needs exact intermediate values it sets the frame time first, so that a
 * phase or a tick covers a known number of frames. The fixtures build the object tree and step
 * once, which lets the components start before a test calls them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "ui/toolkit/animation/effect_sound_player.h"
#include "ui/toolkit/faders/radial_loading.h"
#include "ui/toolkit/faders/rolling_text_fader.h"
#include "ui/toolkit/faders/ui_color_oscillation.h"
#include "ui/toolkit/faders/ui_fader.h"
#include "ui/toolkit/faders/ui_rotate.h"

namespace ui {

namespace {

using engine::testing::MakeNode;

struct FaderFixture : engine::testing::UiFixture {
  FaderFixture() {
    engine::Object& panel = MakeNode(*canvasObject, "Panel").GetObject();
    group = &panel.Add<engine::UiGroup>();
    fader = &panel.Add<UIFader>();
    // Lets the fader start and find its group; without this frame it would have none to fade.
    h.Step();
  }
  engine::UiGroup* group = nullptr;
  UIFader* fader = nullptr;
};

// The fade waits until 0.25 s and ends at 0.75 s. The checks fall at 0.2 s, still in the delay, at
// 0.4 s, 0.15 s into the fade, and at 0.9 s, past its end. Hit blocking has to stop at the call
// itself, before any frame runs.
TEST(UIFader, StopsBlockingBeforeTheDelayAndEndsOnTheTarget) {
  FaderFixture f;
  f.fader->FadeToAlpha(0.0f, 0.5f, 0.25f);
  EXPECT_FALSE(f.group->BlocksHits());
  f.h.StepFor(0.2f);
  EXPECT_FLOAT_EQ(f.group->GetAlpha(), 1.0f);
  f.h.StepFor(0.2f);
  EXPECT_GT(f.group->GetAlpha(), 0.0f);
  EXPECT_LT(f.group->GetAlpha(), 1.0f);
  f.h.StepFor(0.5f);
  EXPECT_EQ(f.group->GetAlpha(), 0.0f);
}

// The alpha is checked right after the call and again one frame later. An afterFrame of -1 is a
// marker for "has dropped below 1", used where the exact value would depend on the frame time.
TEST(UIFader, DelayAndFadeTimeOfZero) {
  struct Case {
    const char* name;
    float alpha, animTime, delay;
    float afterCall, afterFrame;
    bool blocks;
  };
  const Case cases[] = {
      {"no delay starts without a jump", 0.5f, 1.0f, 0.0f, 1.0f, -1.0f, true},
      {"no fade time", 0.25f, 0.0f, -1.0f, 0.25f, 0.25f, true},
      {"fade in", 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, true},
  };
  for (const Case& c : cases) {
    FaderFixture f;
    // Turned off first, so a true result must come from the call.
    f.group->SetBlocksHits(false);
    f.fader->FadeToAlpha(c.alpha, c.animTime, c.delay);
    EXPECT_FLOAT_EQ(f.group->GetAlpha(), c.afterCall) << c.name;
    EXPECT_EQ(f.group->BlocksHits(), c.blocks) << c.name;
    f.h.Step();
    if (c.afterFrame >= 0.0f) {
      EXPECT_FLOAT_EQ(f.group->GetAlpha(), c.afterFrame) << c.name;
    } else {
      EXPECT_LT(f.group->GetAlpha(), 1.0f) << c.name;
    }
  }
}

TEST(UIFader, WithoutAGroupWaits) {
  engine::testing::UiFixture f;
  UIFader& fader = MakeNode(*f.canvasObject, "Bare").GetObject().Add<UIFader>();
  f.h.Step();
  fader.FadeToAlpha(0.0f, 0.1f, 0.0f);
  f.h.Step(3);
  engine::UiGroup& group = fader.GetObject().Add<engine::UiGroup>();
  f.h.Step(3);
  // The group was looked up at start only, so the fade still waits.
  EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
  // FadeToAlpha ran before this group existed, so its hit blocking was left alone.
  EXPECT_TRUE(group.BlocksHits());
}

struct RollingFixture : engine::testing::UiFixture {
  explicit RollingFixture(const std::string& text, int spread = 10) {
    // Equals the fader's default delay between ticks, so one frame advances the wave by one tick.
    h.SetFrameTime(0.05f);
    engine::Object& o = MakeNode(*canvasObject, "Title", {2000.0f, 100.0f}).GetObject();
    label = &o.Add<engine::Label>();
    label->SetText(text);
    fader = &o.Add<RollingTextFader>();
    fader->m_RolloverCharacterSpread = spread;
    h.Step();
  }
  // Starts FadeOff as a task of the fader, so the tests also cover its waiting for the inner task.
  engine::TaskHandle Start() { return e.StartTask(*fader, fader->FadeOff()); }
  int Partly() {
    // Counts the characters in mid-fade, neither untouched at 255 nor gone at 0. The first corner
    // stands for all of them, as the fader gives every corner the same alpha.
    int n = 0;
    for (const engine::CharacterInfo& c : label->GetTextInfo().characters)
      n += c.colors[0].a > 0 && c.colors[0].a < 255;
    return n;
  }
  std::uint8_t AlphaOf(std::size_t i) { return label->GetTextInfo().characters.at(i).colors[0].a; }
  engine::Label* label = nullptr;
  RollingTextFader* fader = nullptr;
};

// A spread of 10 makes a step of 255 / 10 = 25. Ten ticks bring a character to 5 and the eleventh
// clamps it to 0, and one character joins the wave per tick, so about ten are partly faded at
// once.
TEST(RollingTextFader, FadesInAWaveAndEndsWhole) {
  RollingFixture f("abcdefghijklm nopqrstuvwxyz");
  const engine::TaskHandle fade = f.Start();
  int widest = 0;
  int ticks = 0;
  // The tick limit turns a fade that never ends into a failed check instead of a hang.
  while (fade.IsRunning() && ticks < 200) {
    f.h.Step();
    ++ticks;
    if (fade.IsRunning()) widest = std::max(widest, f.Partly());
  }
  EXPECT_TRUE(fade.IsDone());
  EXPECT_GE(widest, 10);
  EXPECT_LE(widest, 11);
  // Full alpha again shows that the mesh was rebuilt after the last character had vanished.
  for (const engine::CharacterInfo& c : f.label->GetTextInfo().characters) EXPECT_EQ(c.colors[0].a, 255);
}

// In these texts the window start cannot reach the character count, because invisible characters
// never advance it, and the empty text has no characters to visit. Completion has to come from the
// check for remaining visible characters.
TEST(RollingTextFader, InvisibleTailsComplete) {
  const char* texts[] = {"ab cd ", "", "   "};
  for (const char* text : texts) {
    RollingFixture f(text);
    const engine::TaskHandle fade = f.Start();
    EXPECT_TRUE(f.h.StepUntil([&] { return fade.IsDone(); }, 100)) << '"' << text << '"';
  }
}

// 255 / 300 is 0 in integers, so the step falls back to 1. The first character has then had four
// ticks, one at the start and one in each frame, giving 251; the second joined a tick later and
// stands at 252.
TEST(RollingTextFader, AWideSpreadStepsOneAlphaATick) {
  RollingFixture f("abc", 300);
  f.Start();
  f.h.Step(3);
  EXPECT_EQ(f.AlphaOf(0), 251);
  EXPECT_EQ(f.AlphaOf(1), 252);
}

TEST(RadialLoading, CyclesInOneSecondAndRestartsOnEnable) {
  engine::testing::UiFixture f;
  // Two frames of 0.25 s make one phase of 0.5 s, and four make a full cycle.
  f.h.SetFrameTime(0.25f);
  engine::Object& o = MakeNode(*f.canvasObject, "Spinner").GetObject();
  engine::Image& image = o.Add<engine::Image>();
  image.SetType(engine::ImageType::Filled);
  o.Add<RadialLoading>();
  struct Row {
    float fill;
    bool clockwise;
  };
  const Row rows[] = {{0.5f, true}, {0.0f, true}, {0.5f, false}, {0.0f, true}, {0.5f, true}};
  // After the second frame the fill is full and the empty phase begins
  // counter-clockwise.
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
  f.h.Step();
  EXPECT_FLOAT_EQ(image.FillAmount(), rows[0].fill);
  f.h.Step();
  EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
  EXPECT_FALSE(image.FillClockwise());
  // Frame three is half emptied, frame four is empty and already turned clockwise for the next
  // cycle, and frame five is half filled.
  for (std::size_t i = 2; i < 5; ++i) {
    f.h.Step();
    EXPECT_FLOAT_EQ(image.FillAmount(), rows[i].fill) << i;
    EXPECT_EQ(image.FillClockwise(), rows[i].clockwise) << i;
  }
  f.h.Step(2);  // mid-cycle, counter-clockwise
  ASSERT_FALSE(image.FillClockwise());
  // Disabling stops the loop and enabling starts a new one, which resets fill and direction before
  // its first wait; hence no step before the checks.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.0f);
  EXPECT_TRUE(image.FillClockwise());
}

// One leg lasts four frames of 0.25 s at a time of 1. Equal colours and a time of zero are the
// edge cases, and both must stay on the first colour.
TEST(UIColorOscillation, MovesBetweenTheColours) {
  struct Case {
    const char* name;
    engine::Color from, to;
    float time;
    engine::Color afterOneLeg, afterTwoLegs;
  };
  const engine::Color red{1, 0, 0, 1};
  // The alpha differs from red's, so the test also sees whether alpha takes part in the blend.
  const engine::Color blue{0, 0, 1, 0.5f};
  const Case cases[] = {
      {"two colours", red, blue, 1.0f, blue, red},
      {"equal colours", red, red, 1.0f, red, red},
      {"no time", red, blue, 0.0f, red, red},
  };
  for (const Case& c : cases) {
    engine::testing::UiFixture f;
    f.h.SetFrameTime(0.25f);
    engine::Object& o = MakeNode(*f.canvasObject, "Glow").GetObject();
    engine::Image& image = o.Add<engine::Image>();
    UIColorOscillation& osc = o.Add<UIColorOscillation>();
    osc.m_Image = &image;
    osc.m_InitialColor = c.from;
    osc.m_SecondaryColor = c.to;
    osc.m_OscillationTime = c.time;
    // Switched off and on so that the component is enabled anew with the fields set above.
    osc.SetEnabled(false);
    osc.SetEnabled(true);
    f.h.Step(4);
    EXPECT_NEAR(image.GetColor().b, c.afterOneLeg.b, 1e-5f) << c.name;
    EXPECT_NEAR(image.GetColor().a, c.afterOneLeg.a, 1e-5f) << c.name;
    f.h.Step(4);
    EXPECT_NEAR(image.GetColor().r, c.afterTwoLegs.r, 1e-5f) << c.name;
    EXPECT_NEAR(image.GetColor().b, c.afterTwoLegs.b, 1e-5f) << c.name;
  }
}

// Sixty default frames make one second and turn the wheel to 10 degrees. The inactive second must
// add nothing, and the last one, in the other direction, brings it back to 0.
TEST(UIRotate, TurnsTenDegreesASecondWhileActive) {
  engine::Harness h;
  engine::Object& o = h.GetEngine().CreateObject("Wheel");
  o.Add<UIRotate>();
  h.Step(60);
  EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z, 10.0f, 1e-3f);
  o.SetActive(false);
  h.Step(60);
  EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z, 10.0f, 1e-3f);
  o.SetActive(true);
  o.Get<UIRotate>()->m_Direction = RotationDirection::COUNTERCLOCKWISE;
  h.Step(60);
  EXPECT_NEAR(o.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST(EffectSoundPlayer, PlaysTheClipOnce) {
  engine::Harness h;
  core_testing::RecordingAudio audio;
  SlotsOf(h.GetEngine()).audio.Fill(audio);
  engine::Object& o = h.GetEngine().CreateObject("Chest");
  EffectSoundPlayer& player = o.Add<EffectSoundPlayer>();
  player.PlayEffect(std::make_shared<engine::AudioClip>(engine::AudioClip{"chest_open", 1.0f}));
  // Asserted first, since the next line reads the first entry.
  ASSERT_EQ(audio.calls.size(), 1u);
  EXPECT_EQ(audio.calls[0], "PlaySound chest_open");
}

}  // namespace

}  // namespace ui
