/*
 * Checks the speech bubble's showing and hiding and the drop soul's flight by stepping frames of a
 * set length. The fixture puts a recording drop target in the scene, whose `arrived` list tells
 * which rarity landed and, read between steps, when. Landing destroys the soul, so after it the
 * tests read the target or a tracked handle instead of the soul.
 */
#include <gtest/gtest.h>

#include "engine/testing/the.h"
#include "fight/hud/combat_bubble_text_handler.h"
#include "fight/hud/drop_soul_controller.h"
#include "fight/hud/hud_templates.h"
#include "fight/testing/hud_fixture.h"
#include "fight/testing/recording_drop_target.h"

namespace fight {

namespace {

using engine::testing::The;
using Rarity = Raid::RarityType;

class BubbleAndSoulTest : public fight_testing::HudFixture {
 protected:
  // The frame counts below rest on this length: a flight of 1.2 s takes about twelve frames.
  BubbleAndSoulTest() { h.SetFrameTime(0.1f); }

  // Places the soul at its start; the flight begins only with the test's own `SetUp`.
  DropSoulController& Soul(engine::Vec3 from) {
    DropSoulController& soul = The(CardsFixture::Make(fight::HudTemplates::kDropSoul).Get<DropSoulController>());
    soul.GetObject().GetTransform().SetPosition(from);
    return soul;
  }
  fight_testing::RecordingDropTarget& target = e.CreateObject("Raid").Add<fight_testing::RecordingDropTarget>();
};

TEST_F(BubbleAndSoulTest, ABubbleShowsItsLineWhereItIsToldAndHides) {
  CombatBubbleTextHandler& bubble =
      The(CardsFixture::Make(fight::HudTemplates::kSpeechBubble).Get<CombatBubbleTextHandler>());
  EXPECT_FALSE(bubble.GetObject().ActiveSelf());
  // Hiding a bubble that is already hidden must change nothing.
  bubble.Hide();
  EXPECT_FALSE(bubble.GetObject().ActiveSelf());
  bubble.SetBubbleText({400.0f, 700.0f, 0.0f}, "<b>Stand</b> back!");
  EXPECT_TRUE(bubble.GetObject().ActiveSelf());
  EXPECT_EQ(The(bubble.m_Text).Text(), "<b>Stand</b> back!");
  const engine::Vec3 at = The(bubble.m_RectTransform).GetObject().GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, 400.0f);
  EXPECT_FLOAT_EQ(at.y, 700.0f);
  bubble.Hide();
  EXPECT_FALSE(bubble.GetObject().ActiveSelf());
}

TEST_F(BubbleAndSoulTest, ASoulFliesOverItsCurveAndLandsExactlyOnTheTarget) {
  DropSoulController& soul = Soul({100.0f, 100.0f, 0.0f});
  // Taken before the flight because it turns null when the object is destroyed, while the plain
  // reference would dangle.
  const engine::Ref<engine::Object> object = &soul.GetObject();
  soul.SetUp({900.0f, 300.0f, 0.0f}, Rarity::EPIC);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"RAID_ITEM_FALL"});
  h.Step(6);  // half of its 1.2 s
  const engine::Vec3 midway = object.Get()->GetTransform().Position();
  // The straight path's middle is at y 200, halfway between 100 and 300; the curve has to add more
  // than 100 to that.
  EXPECT_GT(midway.y, 200.0f + 100.0f) << "lifted by the curve over the straight path";
  EXPECT_TRUE(target.arrived.empty());
  // Eleven frames make 1.1 s, still short of the landing.
  h.Step(5);
  EXPECT_TRUE(target.arrived.empty());
  // Frame times add up in floats: the time runs out in the twelfth frame or
  // the one after.
  h.Step(2);
  EXPECT_EQ(target.arrived, std::vector<Rarity>{Rarity::EPIC});
  EXPECT_EQ(object.Get(), nullptr) << "destroyed on arrival";
}

TEST_F(BubbleAndSoulTest, AFrameLongerThanTheTimeLeftLandsTheSoulAtOnce) {
  DropSoulController& soul = Soul({0.0f, 0.0f, 0.0f});
  soul.m_MovementCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
  soul.SetUp({500.0f, 250.0f, 0.0f}, Rarity::LEGENDARY);
  h.Step();
  EXPECT_TRUE(target.arrived.empty());
  // One frame of 0.1 s has passed, so 5 s goes far beyond what is left of the flight.
  h.SetFrameTime(5.0f);
  h.Step();
  EXPECT_EQ(target.arrived, std::vector<Rarity>{Rarity::LEGENDARY}) << "in that same frame";
}

TEST_F(BubbleAndSoulTest, AFlatCurveKeepsTheSoulOnTheStraightLine) {
  DropSoulController& soul = Soul({0.0f, 0.0f, 0.0f});
  soul.m_MovementCurve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 0.0f);
  soul.m_Duration = 1.0f;
  soul.SetUp({1000.0f, 500.0f, 0.0f}, Rarity::COMMON);
  engine::Vec3 last = soul.GetObject().GetTransform().Position();
  // Stops at nine frames because the soul is read after each step and must still exist. The line's
  // slope is 500 / 1000, hence the factor 0.5.
  for (int frame = 0; frame < 9; ++frame) {
    h.Step();
    const engine::Vec3 now = soul.GetObject().GetTransform().Position();
    EXPECT_NEAR(now.y, now.x * 0.5f, 1e-3f) << "on the line, frame " << frame;
    EXPECT_GT(now.x, last.x);
    last = now;
  }
  EXPECT_NEAR(last.x, 1000.0f, 1e-2f);
}

TEST_F(BubbleAndSoulTest, WithoutADropTargetTheArrivalIsReported) {
  // `target` must not be read from here on.
  engine::Destroy(target.GetObject());
  h.Step();
  DropSoulController& soul = Soul({0.0f, 0.0f, 0.0f});
  soul.SetUp({10.0f, 10.0f, 0.0f}, Rarity::COMMON);
  MarkErrors();
  // 15 frames are 1.5 s, past the end of the flight. Exactly one error is expected, so the report
  // must not repeat each frame.
  h.Step(15);
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"DropSoulController: no drop target took the soul of the dropped chest"});
}

}  // namespace

}  // namespace fight
