/*
 * Checks where the highlight arrow is put, how far it is turned and when it is left alone. The
 * fixture builds a handler whose arrow is a separate image object, plus a target to point at; the
 * tests call the handler's overloads and then read the image's transform. No frame is stepped
 * between a call and its check, so the placement has to be complete when the call returns.
 */
#include "fight/tutorials/highlight_arrow_handler.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/testing/the.h"
#include "fight/testing/screen_fixture.h"

namespace fight {

namespace {

using engine::testing::The;

using Side = TutorialData::WaitingPoint::IndicatorPosition;

struct HighlightArrowTest : fight_testing::ScreenFixture, ::testing::Test {
  HighlightArrowTest() {
    engine::Object& owner = e.CreateObject("Arrow", canvasObject);
    arrow = &owner.Add<HighlightArrowHandler>();
    engine::Object& image = e.CreateObject("ArrowImage", &owner);
    // The arrow that moves is this child image, not the handler's own object, so Arrow() reads the
    // child's transform.
    arrow->m_HighlightArrow = &image.Add<engine::RectNode>();
    engine::Object& element = e.CreateObject("Target", canvasObject);
    target = &element.Add<engine::RectNode>();
    // Half of this size, 50, is the target's share of the expected distances. With the pivot in
    // the middle it is the same above and below.
    target->SetSizeDelta({100.0f, 100.0f});
    target->SetPivot({0.5f, 0.5f});
  }

  engine::Transform& Arrow() { return The(arrow->m_HighlightArrow).GetObject().GetTransform(); }
  // The turn about the screen's normal, in -180..180.
  float Turn() {
    // Rounding takes off the small errors of the angle conversion, so the tests can compare with
    // EXPECT_EQ. An angle of 270 becomes -90 and -180 becomes 180, which leaves one value for each
    // direction.
    float z = std::round(Arrow().EulerAngles().z);
    if (z > 180.0f) z -= 360.0f;
    if (z <= -180.0f) z += 360.0f;
    return z;
  }
  void TargetAt(float y) { target->GetObject().GetTransform().SetPosition({960.0f, y, 0.0f}); }

  HighlightArrowHandler* arrow = nullptr;
  engine::RectNode* target = nullptr;
};

TEST_F(HighlightArrowTest, TheArrowGoesAboveATargetInTheLowerHalfAndBelowOneInTheUpper) {
  const struct {
    int width, height;
    float targetY;
    float arrowY;
    float turn;
  } cases[] = {
      {1920, 1080, 300.0f, 370.0f, 0.0f},
      {1920, 1080, 800.0f, 730.0f, 180.0f},
      {1920, 1080, 540.0f, 470.0f, 180.0f},  // exactly half the height counts as upper
      {3840, 2160, 600.0f, 740.0f, 0.0f},    // 2 x (20 + 50) from the centre
  };
  for (const auto& c : cases) {
    // The halves depend on the screen in use: 600 is in the upper half of a height of 1080 but in
    // the lower half of 2160, so the last row expects the arrow above its target and unturned.
    h.SetScreen(c.width, c.height);
    TargetAt(c.targetY);
    arrow->ShowHighlightArrow(true, target);
    EXPECT_TRUE(arrow->IsShown());
    EXPECT_FLOAT_EQ(Arrow().Position().y, c.arrowY) << c.width << " " << c.targetY;
    EXPECT_EQ(std::abs(Turn()), c.turn) << c.width << " " << c.targetY;
  }
}

TEST_F(HighlightArrowTest, AtAPointTheArrowTurnsOnlyWhenFlippedInTheUpperHalf) {
  const struct {
    float y;
    bool flip;
    float turn;
  } cases[] = {{900.0f, true, 180.0f}, {900.0f, false, 0.0f}, {100.0f, true, 0.0f}, {100.0f, false, 0.0f}};
  for (const auto& c : cases) {
    arrow->ShowHighlightArrow(true, engine::Vec3{300.0f, c.y, 0.0f}, c.flip);
    EXPECT_FLOAT_EQ(Arrow().Position().y, c.y);
    EXPECT_EQ(std::abs(Turn()), c.turn) << c.y << " " << c.flip;
  }
}

// Without a waiting point the arrow for a target at 300 stands at 370. The rows with the flag set
// expect 420, 50 higher, and the others 320, 50 lower.
TEST_F(HighlightArrowTest, AWaitingPointShiftsScalesAndTurnsTheArrow) {
  const struct {
    Side side;
    bool adjust;
    float turn;
    float y;
  } cases[] = {
      {Side::TOP, true, 0.0f, 420.0f},
      {Side::BOTTOM, false, 180.0f, 320.0f},
      {Side::RIGHT, true, -90.0f, 420.0f},
      {Side::LEFT, false, 90.0f, 320.0f},
  };
  TargetAt(300.0f);
  for (const auto& c : cases) {
    TutorialData::WaitingPoint point;
    point.m_Position = c.side;
    point.m_AdjustPosition = c.adjust;
    point.m_Scale = 1.5f;
    arrow->ShowHighlightArrow(true, target, point);
    EXPECT_FLOAT_EQ(Arrow().Position().y, c.y);
    EXPECT_EQ(Turn(), c.turn);
    EXPECT_FLOAT_EQ(Arrow().LocalScale().x, 1.5f);
  }
  arrow->ShowHighlightArrow(true, target);  // the scale stays for a later placement
  EXPECT_FLOAT_EQ(Arrow().LocalScale().y, 1.5f);
}

TEST_F(HighlightArrowTest, HidingAHiddenArrowDoesNothing) {
  arrow->ShowHighlightArrow(true, target);
  arrow->ShowHighlightArrow(false, nullptr);
  EXPECT_FALSE(arrow->IsShown());
  // Drops what the first hide may have written, so the journal shows the second hide alone.
  e.GetJournal().Clear();
  arrow->ShowHighlightArrow(false, nullptr);
  EXPECT_FALSE(arrow->IsShown());
  EXPECT_TRUE(e.GetJournal().Entries().empty());
}

}  // namespace

}  // namespace fight
