/*
 * Checks ScrollView through simulated pointer input and frame steps, on a vertical list with 700
 * units hidden. The fixture builds the nodes, and the tests read the content's anchored position,
 * which is 0 at the top and 700 at the bottom.
 */
#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

using testing::MakeNode;

// A 400 x 300 viewport over content 400 x 1000, anchored at the top.
class ScrollViews : public ::testing::Test, protected testing::UiFixture {
 protected:
  ScrollViews() {
    RectNode& view = MakeNode(*canvasObject, "Scroll", {400, 300});
    view.GetObject().Add<Image>();
    scroll = &view.GetObject().Add<ScrollView>();
    content = &MakeNode(view.GetObject(), "Content", {0, 1000});
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // This step lets the view record its starting state, which raises no event, so a listener
    // added later hears of real changes alone.
    h.Step();
  }
  ScrollView* scroll = nullptr;
  RectNode* content = nullptr;
};

TEST_F(ScrollViews, NormalisedPositionsMapTheHiddenLength) {
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "at the top";
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 700.0f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 350.0f);
  std::vector<Vec2> changes;
  scroll->OnValueChanged().AddListener([&](const Vec2& p) { changes.push_back(p); });
  // The event comes from the comparison in OnLateUpdate, so the two moves made above show up as
  // one change, with the final value.
  h.Step();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_FLOAT_EQ(changes[0].y, 0.5f);
  h.Step();
  EXPECT_EQ(changes.size(), 1u) << "only after a change";
}

TEST_F(ScrollViews, DraggingMovesTheContentAndItSpringsBackInside) {
  // Without inertia the content stays where the first drag leaves it, which gives the second drag
  // a known start of 150.
  scroll->SetInertia(false);
  h.Drag({960.0f, 540.0f}, {960.0f, 740.0f}, 4);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 150.0f) << "up by 200, less the first 50 that started the drag";
  // Down by 400, less the first 100: 150 past the top.
  h.Drag({960.0f, 540.0f}, {960.0f, 140.0f}, 4);
  // An overrun of 150 in a view of 300 is softened to about 64.7, well inside the two limits
  // checked here.
  const float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, 0.0f) << "pulled past the top edge";
  EXPECT_GT(pulled, -150.0f) << "with a rubber band";
  h.Step(120);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f) << "springs back";

  scroll->SetMovement(MovementType::Clamped);
  h.Drag({960.0f, 540.0f}, {960.0f, 340.0f}, 4);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f) << "clamped stops at the edge";
}

TEST_F(ScrollViews, InertiaGlidesOnAfterAFlingAndTheWheelScrolls) {
  scroll->SetMovement(MovementType::Clamped);
  h.Drag({960.0f, 540.0f}, {960.0f, 640.0f}, 2);
  const float released = content->AnchoredPosition().y;
  EXPECT_GT(scroll->Velocity().y, 0.0f);
  h.Step(10);
  EXPECT_GT(content->AnchoredPosition().y, released) << "glides on";
  scroll->SetInertia(false);
  // This step sets the leftover velocity to zero without moving the content, so the position can
  // then be compared exactly.
  h.Step();
  const float stopped = content->AnchoredPosition().y;
  h.Step(5);
  EXPECT_EQ(content->AnchoredPosition().y, stopped);

  h.Scroll({960.0f, 540.0f}, {0.0f, -30.0f});
  h.Step();
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, stopped + 30.0f) << "the wheel's down scrolls the content up";
}

}  // namespace
}  // namespace engine
