/*
 * Checks two small widgets in a harness stepped frame by frame. The arrow turns by an angle per
 * frame, so its expected turn depends on the number of frames, while the text fade depends on the
 * frame time. FadeFixture sets that time to a quarter second and owns the label whose alpha the
 * fade tests read after each step.
 */
#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/label.h"
#include "ui/toolkit/animation/spinning_arrow.h"
#include "ui/toolkit/faders/text_alpha_over_time.h"

namespace ui {

namespace {

TEST(SpinningArrow, TurnsAFixedAngleEachFrame) {
  struct Case {
    float frameTime;
    int framesPerSecond;
    float degreesPerSecond;
  };
  // With speed 2, one second is 60 * 2 = 120 degrees at 60 frames but 30 * 2 = 60 degrees at 30
  // frames.
  const Case cases[] = {{1.0f / 60.0f, 60, 120.0f}, {1.0f / 30.0f, 30, 60.0f}};
  for (const Case& c : cases) {
    engine::Harness h;
    h.SetFrameTime(c.frameTime);
    engine::Object& arrow = h.GetEngine().CreateObject("Arrow");
    // The 33 degree start shows that enabling clears the rotation; if it did not, the measured
    // turn would be off by 33.
    arrow.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 33.0f});
    arrow.Add<SpinningArrow>().m_Speed = 2.0f;
    h.Step(c.framesPerSecond);
    // Turning clockwise: the angle falls from 360.
    EXPECT_NEAR(360.0f - arrow.GetTransform().LocalEulerAngles().z, c.degreesPerSecond, 1e-2f) << c.framesPerSecond;

    arrow.SetActive(false);
    arrow.SetActive(true);
    EXPECT_NEAR(arrow.GetTransform().LocalEulerAngles().z, 0.0f, 1e-4f);
  }
}

struct FadeFixture : engine::testing::UiFixture {
  FadeFixture() {
    h.SetFrameTime(0.25f);
    label = &engine::testing::MakeNode(*canvasObject, "Hint").GetObject().Add<engine::Label>();
    label->SetText("Tap to continue");
  }
  TextAlphaOverTime& Add(float start, float end, float duration, bool loop) {
    TextAlphaOverTime& fade = label->GetObject().Add<TextAlphaOverTime>();
    fade.m_Text = label;
    fade.m_AlphaStart = start;
    fade.m_AlphaEnd = end;
    fade.m_Duration = duration;
    fade.m_Loop = loop;
    // Fields are set after the component came alive: restart as a scene
    // would have it.
    fade.SetEnabled(false);
    fade.SetEnabled(true);
    return fade;
  }
  float Alpha() const { return label->GetColor().a; }
  engine::Label* label = nullptr;
};

TEST(TextAlphaOverTime, FadesPerFrame) {
  struct Case {
    const char* name;
    float duration;
    bool loop;
    std::vector<float> alphas;  // after enabling, then after each frame
  };
  // A 0.25 s frame is a quarter of the one-second fade, so alpha moves by (1.0 - 0.2) / 4 = 0.2
  // per frame. The looping fade turns back at both ends, and without a positive duration alpha
  // stays at its start value.
  const Case cases[] = {
      {"once", 1.0f, false, {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.2f, 0.2f}},
      {"looping", 1.0f, true, {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f}},
      {"looping without duration", 0.0f, true, {1.0f, 1.0f, 1.0f}},
      {"once without duration", -1.0f, false, {1.0f, 1.0f}},
  };
  for (const Case& c : cases) {
    FadeFixture f;
    f.Add(1.0f, 0.2f, c.duration, c.loop);
    for (std::size_t i = 0; i < c.alphas.size(); ++i) {
      EXPECT_NEAR(f.Alpha(), c.alphas[i], 1e-5f) << c.name << " frame " << i;
      f.h.Step();
    }
  }
}

TEST(TextAlphaOverTime, ReEnablingRestartsAtTheStartAlpha) {
  FadeFixture f;
  TextAlphaOverTime& fade = f.Add(1.0f, 0.2f, 1.0f, false);
  f.h.Step(2);
  ASSERT_NEAR(f.Alpha(), 0.6f, 1e-5f);
  fade.SetEnabled(false);
  fade.SetEnabled(true);
  EXPECT_FLOAT_EQ(f.Alpha(), 1.0f);
  f.h.Step();
  EXPECT_NEAR(f.Alpha(), 0.8f, 1e-5f);
}

}  // namespace

}  // namespace ui
