/*
 * Tests the selector on the tree that the template code builds, with real animators inside an
 * engine harness. Most tests call `Setup` and read back the animator bools, the particle and the
 * column at once, without running frames. One test steps the frames to prove that the hide clip's
 * event reaches `HideIcon`, and the last reads the journal.
 */
#include "fight/scene/selector_vfx_animators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/testing/the.h"
#include "fight/scene/selector_template.h"

namespace fight {

namespace {

using engine::testing::The;
using Icon = SelectorVFXAnimators::SelectorIcon;

// One animator's three bools as a single value, so that a case can compare a whole layer in one
// expectation.
struct Layer {
  bool show, hover, selected;
  friend bool operator==(const Layer&, const Layer&) = default;
};

// Lets a failed comparison print the bools by name.
std::ostream& operator<<(std::ostream& out, const Layer& l) {
  return out << "{show " << l.show << ", hover " << l.hover << ", selected " << l.selected << "}";
}

class SelectorTest : public ::testing::Test {
 protected:
  SelectorVFXAnimators& Fresh() {
    // The counter gives each selector in a test its own path: the first stands under "Point0", the
    // next under "Point1".
    engine::Object& point = h->CreateObject("Point" + std::to_string(count_++));
    SelectorVFXAnimators& selector = fight::FillTargetSelector(h->CreateObject("Selectors", &point));
    h.Step();
    return selector;
  }
  static Layer Of(const engine::Ref<engine::Animator>& animator) {
    const engine::Animator& a = The(animator);
    return {a.GetBool("show"), a.GetBool("hover"), a.GetBool("selected")};
  }
  static bool ParticleOn(const SelectorVFXAnimators& s) { return The(s.m_IconParticle).GetObject().ActiveSelf(); }
  static bool ColumnOn(const SelectorVFXAnimators& s) { return The(s.m_HoverColumn).ActiveSelf(); }

  engine::Harness h;

 private:
  int count_ = 0;
};

// In the case selected with an icon but no base, the ring is not allowed and gets no bools, and
// the particle is off because of the selection. Its colour and sprite are still set, since they
// depend on show and the icon alone.
TEST_F(SelectorTest, SetUpDrivesBothLayersTheParticleAndTheColumnByIcon) {
  const engine::Color white = engine::Color::White();
  const struct {
    const char* name;
    bool show;
    Icon icon;
    bool hover, selected, showBase;
    Layer base, icons;
    bool particle, column;
    bool baseColour, xColour;  // the particle's start colour (else white)
    std::string sprite;
  } cases[] = {
      {"shown without icon",
       true,
       Icon::NONE,
       false,
       false,
       false,
       {true, false, false},
       {true, false, false},
       false,
       true,
       false,
       false,
       ""},
      {"an X",
       true,
       Icon::X,
       false,
       false,
       false,
       {false, false, false},
       {true, false, false},
       true,
       false,
       false,
       true,
       "selector_icon_x"},
      {"an area",
       true,
       Icon::AOE,
       false,
       false,
       false,
       {false, false, false},
       {true, false, false},
       false,
       true,
       true,
       false,
       ""},
      {"adjacent",
       true,
       Icon::ADJACENT,
       false,
       false,
       false,
       {false, false, false},
       {true, false, false},
       false,
       true,
       true,
       false,
       ""},
      {"random, hovered, with base",
       true,
       Icon::RANDOM,
       true,
       false,
       true,
       {true, true, false},
       {true, true, false},
       true,
       false,
       true,
       false,
       "selector_icon_random"},
      {"selected",
       true,
       Icon::NONE,
       false,
       true,
       false,
       {false, false, true},
       {false, false, true},
       false,
       false,
       false,
       false,
       ""},
      {"selected with an icon, no base",
       true,
       Icon::RANDOM,
       false,
       true,
       false,
       {false, false, false},
       {false, false, true},
       false,
       false,
       true,
       false,
       "selector_icon_random"},
      {"hidden",
       false,
       Icon::RANDOM,
       true,
       false,
       true,
       {false, false, false},
       {false, false, false},
       false,
       false,
       false,
       false,
       ""},
  };
  // Each case needs a fresh selector, because the column, the colour and the sprite name can
  // outlive a set-up: after an X, a hidden set-up would still find "selector_icon_x".
  for (const auto& c : cases) {
    SelectorVFXAnimators& s = Fresh();
    s.Setup(c.show, c.icon, c.hover, c.selected, c.showBase);
    EXPECT_EQ(Of(s.m_AnimatorBase), c.base) << c.name;
    EXPECT_EQ(Of(s.m_AnimatorIcons), c.icons) << c.name;
    EXPECT_EQ(ParticleOn(s), c.particle) << c.name;
    EXPECT_EQ(ColumnOn(s), c.column) << c.name;
    // White is expected where no icon was set up while shown, as the particle's start colour is
    // then left untouched.
    const engine::Color colour = c.baseColour ? s.m_BaseColor : c.xColour ? s.m_XColor : white;
    EXPECT_EQ(The(s.m_IconParticle).startColor, colour) << c.name;
    EXPECT_EQ(The(s.m_IconParticle).sheetSprite, c.sprite) << c.name;
    EXPECT_EQ(s.m_HideIconPending, !c.show) << c.name;
  }
}

TEST_F(SelectorTest, OnlyAnIdleSetUpShowsTheColumnAndNothingButAnXHidesIt) {
  SelectorVFXAnimators& s = Fresh();
  // The first set-up is idle and switches the column on; the hidden and the hovered one after it
  // must leave it on.
  s.Setup(true, Icon::NONE, false, false, false);
  s.Setup(false, Icon::NONE, false, false, false);
  s.Setup(true, Icon::NONE, true, false, false);
  EXPECT_TRUE(ColumnOn(s)) << "a hidden or hovered set-up leaves the column";
  // Hovered as well, so the column goes off because of the X and not because of the hover.
  s.Setup(true, Icon::X, true, false, false);
  EXPECT_FALSE(ColumnOn(s));
}

TEST_F(SelectorTest, HideIconActsOnceAfterAHiddenSetUp) {
  SelectorVFXAnimators& s = Fresh();
  engine::Object& particle = The(s.m_IconParticle).GetObject();
  // Switched on by hand, since the template leaves the particle inactive and a wrongly acting
  // `HideIcon` would go unnoticed.
  particle.SetActive(true);
  s.HideIcon();
  EXPECT_TRUE(particle.ActiveSelf()) << "no hidden set-up yet";
  s.Setup(false, Icon::NONE, false, false, false);
  // The hidden set-up has itself just switched the particle off; it must be on again for the
  // effect of `HideIcon` to be seen.
  particle.SetActive(true);
  s.HideIcon();
  EXPECT_FALSE(particle.ActiveSelf());
  EXPECT_FALSE(s.m_HideIconPending);
  particle.SetActive(true);
  s.HideIcon();
  EXPECT_TRUE(particle.ActiveSelf()) << "consumed by the first call";
}

TEST_F(SelectorTest, TheIconLayersHideClipCallsHideIconWhenItEnds) {
  SelectorVFXAnimators& s = Fresh();
  h.SetFrameTime(0.05f);
  s.Setup(true, Icon::RANDOM, false, false, false);
  // Four frames of 0.05 seconds give the icon layer time to leave "hidden", so that the next
  // set-up has a state to hide from.
  for (int i = 0; i < 4; ++i) h.Step();
  s.Setup(false, Icon::RANDOM, false, false, false);
  ASSERT_TRUE(s.m_HideIconPending);
  // The 0.25 second clip needs about five frames, so a limit of 20 leaves room for the transition
  // and still ends the test if the event never comes.
  ASSERT_TRUE(h.StepUntil([&] { return !s.m_HideIconPending; }, 20));
  EXPECT_TRUE(The(s.m_AnimatorIcons).IsInState("hidden"));
}

TEST_F(SelectorTest, HoverReachesBothLayersWhateverTheirState) {
  SelectorVFXAnimators& s = Fresh();
  s.Setup(false, Icon::NONE, false, false, false);
  // The bool is raised although the selector is hidden; the controllers stay in "hidden" all the
  // same, because their hover transition also asks for show.
  s.UpdateHover(true);
  EXPECT_TRUE(Of(s.m_AnimatorBase).hover);
  EXPECT_TRUE(Of(s.m_AnimatorIcons).hover);
  s.UpdateHover(false);
  EXPECT_FALSE(Of(s.m_AnimatorBase).hover);
  EXPECT_FALSE(Of(s.m_AnimatorIcons).hover);
}

TEST_F(SelectorTest, EachSetUpIsJournalledWithItsStateAndIcon) {
  SelectorVFXAnimators& s = Fresh();
  const struct {
    bool show, selected;
    Icon icon;
    std::string line;
  } cases[] = {{true, false, Icon::AOE, "state=targetable icon=AOE"},
               {true, true, Icon::NONE, "state=targeted icon=NONE"},
               {false, false, Icon::X, "state=hidden icon=X"}};
  // All cases share one selector, so the path in the expected line stays "/Point0/Selectors". The
  // lines pile up in the journal, which is why the last one is read.
  for (const auto& c : cases) {
    s.Setup(c.show, c.icon, false, c.selected, false);
    const std::vector<engine::JournalEntry> lines = h.GetJournal().Find("fight.raid", "selector");
    ASSERT_FALSE(lines.empty());
    const std::string line = engine::Journal::Format(lines.back());
    EXPECT_NE(line.find("selector id=/Point0/Selectors " + c.line), std::string::npos) << line;
  }
}

}  // namespace

}  // namespace fight
