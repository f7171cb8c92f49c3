/*
 * Runs the mana ball as its layout builder makes it, advancing engine time so that blinks can
 * finish, and checks which template the instantiator copies for each kind of device. Most cases
 * read the label itself, because stored amount and shown text differ while a blink runs.
 */
#include "fight/widgets/mana_ball_handler.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "engine/testing/the.h"
#include "fight/testing/screen_fixture.h"
#include "fight/widgets/layout_instantiator.h"
#include "fight/widgets/mana_ball_layout.h"

namespace fight {

namespace {

using engine::testing::The;

struct ManaBallTest : fight_testing::ScreenFixture, ::testing::Test {
  // The step lets OnStart run, which ties the end of the blink to the text before a test sets any
  // mana.
  ManaBallTest() : ball(fight::BuildManaBallLayout(*canvasObject, false)) { h.Step(); }

  std::string Text() { return The(ball.m_ManaText).Text(); }
  bool Blinking() { return The(ball.m_BlinkAnimation).IsPlayingSequence(); }

  ManaBallHandler& ball;
};

TEST_F(ManaBallTest, ANewAmountBlinksAndReachesTheTextWhenTheBlinkEnds) {
  ball.SetMana(6, 12);  // the starting amount: no blink
  EXPECT_FALSE(Blinking());
  // The stored maximum is already 12, but nothing has written the label since the builder did, so
  // it still shows 0.
  EXPECT_EQ(Text(), "6/<size=66%>0</size>");

  ball.SetMana(4, 12);
  EXPECT_TRUE(Blinking());
  EXPECT_EQ(Text(), "6/<size=66%>0</size>");
  // One second outlasts the blink of 0.3 seconds; its end writes the new amount together with the
  // maximum stored by the earlier call.
  h.StepFor(1.0f);
  EXPECT_FALSE(Blinking());
  EXPECT_EQ(Text(), "4/<size=66%>12</size>");
  Snapshot();

  ball.SetMana(4, -1);  // same amount, maximum kept
  EXPECT_FALSE(Blinking());
  EXPECT_EQ(ball.m_MaxManaAmount, 12);
}

TEST_F(ManaBallTest, TextForms) {
  const struct {
    int amount;
    int max;
    bool shortVersion;
    const char* text;
  } cases[] = {
      {6, 12, false, "6/<size=66%>12</size>"},
      {6, 12, true, "6"},
      {-2, 6, false, "-2/<size=66%>6</size>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ManaBallHandler::ManaText(c.amount, c.max, c.shortVersion), c.text) << c.amount << " " << c.shortVersion;
}

TEST_F(ManaBallTest, SpendingWritesAtOnceWithoutBlinkingAndGoesBelowZero) {
  ball.m_ManaTextDisplayShortVersion = true;
  // From the starting 6, spending 4 leaves 2 and spending 5 more leaves -3, with no clamp at zero.
  ball.DiscountMana(4);
  EXPECT_EQ(Text(), "2");
  ball.DiscountMana(5);
  EXPECT_EQ(Text(), "-3");
  EXPECT_FALSE(Blinking());
}

TEST_F(ManaBallTest, ResetGoesBackToTheMaximumAndShowHidesTheBall) {
  ball.SetMana(2, 8);
  h.StepFor(1.0f);
  ball.ResetMana();
  // The amount changes inside the call, while the label needs the second wait to catch up.
  EXPECT_EQ(ball.m_ManaAmount, 8);
  h.StepFor(1.0f);
  EXPECT_EQ(Text(), "8/<size=66%>8</size>");

  ball.Show(false);
  EXPECT_FALSE(The(ball.m_ManaBall).ActiveSelf());
  ball.Show(true);
  EXPECT_TRUE(The(ball.m_ManaBall).ActiveSelf());
}

TEST(LayoutInstantiator, CreatesTheVersionOfTheDevice) {
  for (const bool mobile : {false, true}) {
    // A fresh fixture for each pass keeps the templates and objects of one device out of the
    // other.
    fight_testing::ScreenFixture f;
    f.slots.orientation.mobile = mobile;
    engine::Templates& templates = f.e.GetTemplates();
    templates.Register("BallDesktop", [](engine::Object& root) { fight::BuildManaBallLayout(root, false); });
    templates.Register("BallMobile", [](engine::Object& root) { fight::BuildManaBallLayout(root, true); });
    engine::Object& container = f.e.CreateObject("Container", f.canvasObject);
    engine::Object& holder = f.e.CreateObject("Holder", f.canvasObject);
    // The holder stays inactive while its references are assigned, so that OnStart finds the
    // templates and the container in place.
    holder.SetActive(false);
    LayoutInstantiator& instantiator = holder.Add<LayoutInstantiator>();
    instantiator.m_DesktopTemplate = templates.Get("BallDesktop");
    instantiator.m_MobileTemplate = templates.Get("BallMobile");
    instantiator.m_Container = &container;
    EXPECT_EQ(instantiator.Created(), nullptr);
    holder.SetActive(true);
    f.h.Step();

    engine::Object& created = The(instantiator.Created(), "the created layout");
    EXPECT_EQ(created.Name(), mobile ? "BallMobile(Clone)" : "BallDesktop(Clone)");
    EXPECT_EQ(created.Parent(), &container) << mobile;
  }
}

}  // namespace

}  // namespace fight
