/*
 * Checks the bar handlers through the widgets they drive: fill amounts, label texts and requested
 * sounds. Fixtures build a small object tree in a harness, add the handler and bind its handles; a
 * test then calls the handler and reads the widgets back. Animated values run as tasks of the
 * handler, and stepping the harness moves them on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "ui/testing/journal_audio.h"
#include "ui/toolkit/progress/exp_bar_handler.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"
#include "ui/toolkit/progress/progress_bar_handler.h"
#include "ui/toolkit/progress/radial_progress_bar_handler.h"

namespace ui {

namespace {

using TextType = ImageProgressBarHandler::ProgressTextType;

// The pointers borrow from the engine in `h`, which must outlive this fixture.
struct Bar {
  explicit Bar(engine::Harness& h) {
    engine::Engine& e = h.GetEngine();
    engine::Object& root = e.CreateObject("Bar");
    main = &e.CreateObject("Fill", &root).Add<engine::Image>();
    secondary = &e.CreateObject("Preview", &root).Add<engine::Image>();
    text = &e.CreateObject("Text", &root).Add<engine::Label>();
    bar = &root.Add<ImageProgressBarHandler>();
    bar->m_MainProgressImage = main;
    bar->m_SecondaryProgressImage = secondary;
    bar->m_Text = text;
  }
  engine::Image* main = nullptr;
  engine::Image* secondary = nullptr;
  engine::Label* text = nullptr;
  ImageProgressBarHandler* bar = nullptr;
};

// Rising, the fill starts at (950 - 900) / 100 = 0.5, climbs through the old range, drops once at
// the switch and ends at (1050 - 1000) / 200 = 0.25. Falling mirrors this, with one jump up and an
// end at 0.5.
TEST(ImageProgressBarHandler, AnimationAcrossARangeSwitchesOnceAndEndsInTheNewRange) {
  struct Case {
    float from, fromMin, fromMax, to, toMin, toMax, endFill;
  };
  for (const Case& c : {Case{950, 900, 1000, 1050, 1000, 1200, 0.25f}, Case{1050, 1000, 1200, 950, 900, 1000, 0.5f}}) {
    engine::Harness h;
    Bar b(h);
    b.bar->SetValue(c.from, 0, c.fromMax, TextType::PROGRESS_AND_MAX, "", "%", c.fromMin);
    engine::StartTask(*b.bar, b.bar->SetAnimatedValueCoroutine(c.to, 0, c.toMax, c.toMin, 1.5f, false));
    EXPECT_FLOAT_EQ(b.bar->GetValue(), c.to);  // the target is stored at the start
    const bool rising = c.to > c.from;
    int jumps = 0;
    float last = b.main->FillAmount();
    // 120 frames at 60 a second are 2 s, enough for the 1.5 s animation to finish.
    for (int i = 0; i < 120; ++i) {
      h.Step();
      const float fill = b.main->FillAmount();
      if (rising ? fill < last : fill > last) ++jumps;
      last = fill;
    }
    EXPECT_EQ(jumps, 1) << c.from;
    EXPECT_NEAR(b.main->FillAmount(), c.endFill, 1e-4f) << c.from;
  }
}

TEST(ImageProgressBarHandler, EmptyRangeDrawsAFullMainFillAndNoSecondary) {
  engine::Harness h;
  Bar b(h);
  // Minimum and maximum are both 10, so there is no width to divide by.
  b.bar->SetValue(5, 7, 10, TextType::NONE, "", "", 10);
  EXPECT_FLOAT_EQ(b.main->FillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(b.secondary->FillAmount(), 0.0f);
  // A NaN value in the valid range 0 to 10 must give an empty fill and not reach the image.
  b.bar->SetValue(std::numeric_limits<float>::quiet_NaN(), 1, 10, TextType::NONE, "", "", 0);
  EXPECT_FLOAT_EQ(b.main->FillAmount(), 0.0f);
}

// A value is cut towards zero, 37.9 to 37 and -2.5 to -2, while the maximum keeps its decimals, as
// in 12/2.5. A maximum of 0 is left out for PROGRESS_MIN_AND_MAX but written for PROGRESS_AND_MAX.
TEST(ImageProgressBarHandler, TextFollowsTheTextType) {
  struct Case {
    float value, max;
    TextType type;
    const char* text;
  };
  const Case cases[] = {
      {37, 0, TextType::PROGRESS_MIN_AND_MAX, "37"},
      {37, 0, TextType::PROGRESS_AND_MAX, "37/0"},
      {37.9f, 100, TextType::PROGRESS_AND_MAX, "37/100"},
      {-2.5f, 100, TextType::PROGRESS_MIN_AND_MAX, "-2/100"},
      {12, 2.5f, TextType::PROGRESS_AND_MAX, "12/2.5"},
      {42.7f, 100, TextType::PROGRESS, "~42%"},
      {10, 100, TextType::NONE, "untouched"},
  };
  for (const Case& c : cases) {
    engine::Harness h;
    Bar b(h);
    // Lets the NONE row tell an untouched label from a cleared one.
    b.text->SetText("untouched");
    b.bar->SetValue(c.value, c.max, c.type, "~", "%", 0);
    EXPECT_EQ(b.text->Text(), c.text) << c.value;
  }
}

// Finishing fills the main image and swaps the text, but the secondary fill stays at 1 / 10 = 0.1.
TEST(ImageProgressBarHandler, FinishedProgressionKeepsTheValue) {
  engine::Harness h;
  Bar b(h);
  b.bar->SetValue(3, 1, 10, TextType::PROGRESS_AND_MAX, "", "", 0);
  b.bar->SetFinishedProgression("MAX");
  EXPECT_FLOAT_EQ(b.bar->GetValue(), 3.0f);
  EXPECT_FLOAT_EQ(b.main->FillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(b.secondary->FillAmount(), 0.1f);
  EXPECT_EQ(b.text->Text(), "MAX");
}

// Member order matters: `audio` and `b` are built on the engine of `h`, so `h` comes first and is
// destroyed last. The destructor empties the slot while `audio` still exists, so the slot never
// holds a dead object.
struct SoundedBar {
  SoundedBar() : audio(h.GetEngine()), b(h) { SlotsOf(h.GetEngine()).audio.Fill(audio); }
  ~SoundedBar() { SlotsOf(h.GetEngine()).audio.Clear(); }
  engine::Harness h;
  ui_testing::JournalAudio audio;
  Bar b;
};

// With a duration of 0 the target is in place when StartTask returns, with no frame stepped. The
// secondary stays at 4 / 10 = 0.4 although 9 is passed.
TEST(ImageProgressBarHandler, ZeroDurationPlaysOnlyTheEndTickAndKeepsTheSecondary) {
  SoundedBar s;
  s.b.bar->SetValue(2, 4, 10, TextType::PROGRESS_AND_MAX, "", "", 0);
  engine::StartTask(*s.b.bar, s.b.bar->SetAnimatedValueCoroutine(8, 9, 10, 0, 0, true));
  EXPECT_EQ(s.audio.calls, std::vector<std::string>{"PlaySound 106"});
  EXPECT_FLOAT_EQ(s.b.main->FillAmount(), 0.8f);
  EXPECT_FLOAT_EQ(s.b.secondary->FillAmount(), 0.4f);
  EXPECT_EQ(s.b.text->Text(), "8/10");
}

// Two ticks in one frame would make the set of frames smaller than the list of ticks. The second
// pass runs from 50 to 1000, about 950 numbers in some 90 frames, so most numbers must pass
// without a tick.
TEST(ImageProgressBarHandler, DefaultTicksNeverShareAFrame) {
  SoundedBar s;
  s.b.bar->SetValue(0, 0, 100, TextType::PROGRESS_AND_MAX, "", "", 0);
  // 50 whole numbers in 1.5 s at 60 frames a second: some frames cross none,
  // with a fast rise others cross several.
  for (const float target : {50.0f, 1000.0f}) {
    s.h.GetJournal().Clear();
    engine::StartTask(*s.b.bar, s.b.bar->SetAnimatedValueCoroutine(target, 0, 1000, 0, 1.5f, true));
    s.h.StepFor(2.0f);
    const auto ticks = s.h.GetJournal().Find("audio", "TROPHYBAR_DEFAULT_TICK");
    std::set<std::int64_t> frames;
    for (const auto& t : ticks) frames.insert(t.frame);
    EXPECT_GT(ticks.size(), 10u);
    EXPECT_EQ(frames.size(), ticks.size()) << target;
    EXPECT_EQ(s.h.GetJournal().Count("audio", "TROPHYBAR_START_TICK"), 1u);
    EXPECT_EQ(s.h.GetJournal().Count("audio", "TROPHYBAR_END_TICK"), 1u);
  }
}

// Halves round to the even neighbour for PROGRESS_MIN_AND_MAX: 2.5 gives 2, 3.5 gives 4. GetValue
// still returns the unrounded number.
TEST(ProgressBarHandler, TextsRoundOrKeepDecimalsByType) {
  using Type = ProgressBarHandler::ProgressTextType;
  struct Case {
    float value, max;
    Type type;
    const char* text;
  };
  const Case cases[] = {
      {2.5f, 10, Type::PROGRESS_MIN_AND_MAX, "2/10"},
      {3.5f, 10, Type::PROGRESS_MIN_AND_MAX, "4/10"},
      {3.5f, 0, Type::PROGRESS_MIN_AND_MAX, "4"},
      {2.5f, 10, Type::PROGRESS_AND_MAX, "2.5/10"},
      {2.5f, 10, Type::PROGRESS, "<2.5>"},
  };
  for (const Case& c : cases) {
    engine::Harness h;
    engine::Object& root = h.GetEngine().CreateObject("Bar");
    auto& slider = root.Add<engine::Slider>();
    auto& text = h.GetEngine().CreateObject("Text", &root).Add<engine::Label>();
    auto& bar = root.Add<ProgressBarHandler>();
    bar.m_Slider = &slider;
    bar.m_SliderTextfield = &text;
    bar.UpdateValue(c.value, c.max, c.type, "<", ">", 1);
    EXPECT_EQ(text.Text(), c.text) << c.value;
    EXPECT_FLOAT_EQ(bar.GetValue(), c.value);
  }
}

// The mark template stands outside the container, because Setup destroys the container's children
// before it copies the template.
struct Radial {
  explicit Radial(engine::Harness& h) {
    engine::Engine& e = h.GetEngine();
    engine::Object& root = e.CreateObject("Ultimate");
    fill = &e.CreateObject("Fill", &root).Add<engine::Image>();
    container = &e.CreateObject("Marks", &root);
    separator = &e.CreateObject("Mark");
    separator->SetActive(false);
    bar = &root.Add<RadialProgressBarHandler>();
    bar->m_ProgressBar = fill;
    bar->m_ContainerSeparators = container;
    bar->m_Separator = separator;
    bar->m_Radius = 100;
  }
  engine::Image* fill = nullptr;
  engine::Object* container = nullptr;
  engine::Object* separator = nullptr;
  RadialProgressBarHandler* bar = nullptr;
};

// 10 and 2.5 give marks at 0, 2.5, 5 and 7.5, a quarter turn apart on a radius of 100.
TEST(RadialProgressBarHandler, MarksGoClockwiseFromTheTop) {
  engine::Harness h;
  Radial r(h);
  r.bar->Setup(10, 2.5f);
  ASSERT_EQ(r.container->ChildCount(), 4u);
  const engine::Vec3 expected[] = {{0, 100, 0}, {100, 0, 0}, {0, -100, 0}, {-100, 0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    const engine::Vec3 p = r.container->Child(i).GetTransform().Position();
    EXPECT_NEAR(p.x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-3f) << i;
  }
  // A second set-up replaces the marks.
  r.bar->Setup(10, 5);
  // The destroyed marks must be gone after this frame, leaving the new ones at 0 and 5.
  h.Step();
  EXPECT_EQ(r.container->ChildCount(), 2u);
}

// NaN is in the list because it fails every comparison, so a plain `step <= 0` test would let it
// through.
TEST(RadialProgressBarHandler, StepNotAboveZeroPlacesNoMarkAndLogs) {
  for (const float step : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    engine::Harness h;
    Radial r(h);
    r.bar->Setup(10, step);
    EXPECT_EQ(r.container->ChildCount(), 0u);
    EXPECT_EQ(h.GetJournal().Count("ui", "step must be above 0"), 1u);
  }
}

// Setup(0, 5) places no mark, as 0 is not below 0, and a maximum of 0 must give an empty fill, not
// a division by zero.
TEST(RadialProgressBarHandler, FillIsTheFractionOfTheMaximumAndZeroWithoutOne) {
  engine::Harness h;
  Radial r(h);
  r.bar->Setup(10, 5);
  r.bar->SetValue(2.5f);
  EXPECT_FLOAT_EQ(r.fill->FillAmount(), 0.25f);
  r.bar->Setup(0, 5);
  r.bar->SetValue(2.5f);
  EXPECT_FLOAT_EQ(r.fill->FillAmount(), 0.0f);
}

// The text rounds 1234.5 to the even 1,234, while the fill uses the exact value: 1234.5 / 2000 =
// 0.61725.
TEST(ExpBarHandler, WritesRoundedGroupedValuesAndTheLevel) {
  engine::Harness h;
  engine::Object& root = h.GetEngine().CreateObject("Exp");
  auto& fill = h.GetEngine().CreateObject("Fill", &root).Add<engine::Image>();
  auto& text = h.GetEngine().CreateObject("Text", &root).Add<engine::Label>();
  auto& level = h.GetEngine().CreateObject("Level", &root).Add<engine::Label>();
  auto& bar = root.Add<ExpBarHandler>();
  bar.m_Slider = &fill;
  bar.m_SliderTextfield = &text;
  bar.m_LevelText = &level;
  bar.UpdateValue(1234.5f, 2000, 12);
  EXPECT_EQ(text.Text(), "1,234 / 2,000");
  EXPECT_EQ(level.Text(), "12");
  EXPECT_NEAR(fill.FillAmount(), 0.61725f, 1e-5f);
  bar.UpdateValue(10, 0, 1);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
}

}  // namespace

}  // namespace ui
