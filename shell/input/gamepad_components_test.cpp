// Grid and list navigation, and the selection components: the worked 3-by-3
// example, a flexible grid, an empty list, selection at every enable, a
// click on every pointer entry, and a sprite that fails to load.
#include "shell/input/gamepad_components.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/core/harness.h"
#include "engine/input/pointer_event.h"
#include "engine/input/ui_input.h"
#include "engine/ui/button.h"
#include "shell/input/grid_navigation.h"

namespace shell {
namespace {

// Each test gets its own harness, which creates the objects; the plain pointers handed out by the
// helpers are for use while it lives.
class GamepadTest : public ::testing::Test {
 protected:
  // Items come back in creation order, which is the order the navigation code reads as index.
  // Names restart at item0 on every call, so they are not unique within a test.
  std::vector<engine::Focusable*> Buttons(int count) {
    std::vector<engine::Focusable*> items;
    for (int i = 0; i < count; ++i) {
      items.push_back(&harness_->CreateObject("item" + std::to_string(i)).Add<engine::Button>());
    }
    return items;
  }
  engine::GridLayout& Grid(engine::GridConstraint constraint, int count) {
    auto& grid = harness_->CreateObject("grid").Add<engine::GridLayout>();
    grid.SetConstraint(constraint);
    grid.SetConstraintCount(count);
    grid.SetStartAxis(engine::Axis::Horizontal);
    return grid;
  }

  engine::Harness harness_;
};

// Seven items in three columns lie as 0 1 2, then 3 4 5, then 6 alone, which leaves two empty
// cells in the last row.
TEST_F(GamepadTest, AThreeColumnGridOfSevenItems) {
  engine::GridLayout& grid = Grid(engine::GridConstraint::FixedColumnCount, 3);
  const std::vector<engine::Focusable*> items = Buttons(7);
  engine::Focusable* outside = Buttons(1).front();
  // The row count is rounded up: (7 + 3 - 1) / 3 = 3. Index 6 then falls in column 6 % 3 = 0 and
  // row 6 / 3 = 2.
  EXPECT_EQ(GridNavigation::GetGridSize(grid, 7), (std::pair<int, int>{3, 3}));
  EXPECT_EQ(GridNavigation::IndexToGridPosition(grid, {3, 3}, 6), (GridNavigation::Position{0, 2}));
  std::vector<GridNavigation::Position> askedRight;
  GridNavigation::SetGridNavigation(grid, items, nullptr, nullptr, nullptr,
                                    [&](GridNavigation::Position position) -> engine::Focusable* {
                                      askedRight.push_back(position);
                                      return outside;
                                    });
  EXPECT_EQ(items[4]->GetNavigation().mode, engine::NavigationMode::Explicit);
  // Item 4 sits at (1, 1) with nothing below it, so its move down goes to the last item.
  EXPECT_EQ(items[4]->GetNavigation().down.Get(), items[6]);
  // Item 6 also has an empty cell beside it, but it is the last item itself, so the right edge
  // function is asked instead.
  EXPECT_EQ(items[6]->GetNavigation().right.Get(), outside);
  EXPECT_EQ(items[6]->GetNavigation().up.Get(), items[3]);
  EXPECT_EQ(items[0]->GetNavigation().up.Get(), nullptr);
  EXPECT_EQ(items[1]->GetNavigation().left.Get(), items[0]);
  // The function is asked for the full rows' ends as well, so only the calls for this one position
  // are counted.
  EXPECT_EQ(std::count(askedRight.begin(), askedRight.end(), GridNavigation::Position{0, 2}), 1);
  // Row-count grids and vertical start axes place items the other way.
  engine::GridLayout& rows = Grid(engine::GridConstraint::FixedRowCount, 2);
  rows.SetStartAxis(engine::Axis::Vertical);
  // Two fixed rows and five items need (5 + 2 - 1) / 2 = 3 columns. Filled column by column, index
  // 3 lands in column 3 / 2 = 1 and row 3 % 2 = 1.
  EXPECT_EQ(GridNavigation::GetGridSize(rows, 5), (std::pair<int, int>{3, 2}));
  EXPECT_EQ(GridNavigation::IndexToGridPosition(rows, {3, 2}, 3), (GridNavigation::Position{1, 1}));
}

TEST_F(GamepadTest, AFlexibleGridOrAnEmptyListSetsNothing) {
  engine::GridLayout& flexible = Grid(engine::GridConstraint::Flexible, 3);
  const std::vector<engine::Focusable*> items = Buttons(4);
  // Four bare nulls choose the overload taking controls, since a pointer conversion ranks above
  // building an Edge. It forwards to the other overload, which holds the check for flexible grids;
  // two calls must log two lines.
  GridNavigation::SetGridNavigation(flexible, items, nullptr, nullptr, nullptr, nullptr);
  GridNavigation::SetGridNavigation(flexible, items, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(harness_.GetJournal().Count("game", "Can't use this method with flexible Grid layout"), 2u);
  // The mode each button began with is still there, so the refused calls wrote nothing.
  for (engine::Focusable* item : items) EXPECT_EQ(item->GetNavigation().mode, engine::NavigationMode::Automatic);
  GridNavigation::SetGridNavigation(Grid(engine::GridConstraint::FixedColumnCount, 3), {}, nullptr, nullptr, nullptr,
                                    nullptr);
  GridNavigation::SetVerticalListNavigation({});
  // The same four buttons now form a list, whose first and last items have no neighbour beyond
  // them.
  GridNavigation::SetVerticalListNavigation(items);
  EXPECT_EQ(items[0]->GetNavigation().up.Get(), nullptr);
  EXPECT_EQ(items[1]->GetNavigation().up.Get(), items[0]);
  EXPECT_EQ(items[1]->GetNavigation().down.Get(), items[2]);
  EXPECT_EQ(items[3]->GetNavigation().down.Get(), nullptr);
}

TEST_F(GamepadTest, SelectOnEnableSelectsAtEveryEnable) {
  engine::Object& panel = harness_->CreateObject("panel");
  // The button goes first because SelectOnEnable looks for its control when it is created.
  panel.Add<engine::Button>();
  panel.Add<SelectOnEnable>();
  engine::Selection& selection = harness_->Facility<engine::UiInput>().GetSelection();
  // Adding the component to an active object already counts as an enable.
  EXPECT_EQ(selection.Current(), &panel);
  for (int i = 0; i < 2; ++i) {
    // Cleared first, so that a selection left from the previous round cannot pass the check.
    selection.SetSelected(nullptr);
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(selection.Current(), &panel) << i;
  }
}

// The handler is called directly, without moving a pointer. The second entry comes after the
// button was made not interactable and must still raise the count to 2.
TEST_F(GamepadTest, ClickOnHoverClicksOnEveryEntryEvenWhenNotInteractable) {
  engine::Object& object = harness_->CreateObject("hover");
  auto& button = object.Add<engine::Button>();
  auto& hover = object.Add<ClickOnHover>();
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });
  engine::PointerEvent event;
  hover.OnPointerEnter(event);
  button.SetInteractable(false);
  hover.OnPointerEnter(event);
  EXPECT_EQ(clicks, 2);
}

TEST_F(GamepadTest, AFailedSpriteLoadIsAnErrorAndTheLoadStillEnds) {
  auto& pictures = harness_->CreateObject("gamepad").Add<UIGamepadAssets>();
  pictures.LoadButtonSprite(engine::GamepadButton::South, "no_such_sprite");
  // The load does not finish inside the call: one is pending until the harness has stepped.
  EXPECT_EQ(pictures.m_PendingLoads, 1);
  ASSERT_TRUE(harness_.StepUntil([&] { return pictures.m_PendingLoads == 0; }, 5));
  EXPECT_EQ(harness_.GetJournal().Count("game", "Error loading addressable gamepad UI  "), 1u);
  EXPECT_EQ(pictures.GetButtonAsset(engine::GamepadButton::South), nullptr);
  // With nothing pending, the task's wait is over at its first check, so it is done as soon as it
  // has started.
  engine::TaskHandle load = engine::StartTask(pictures, pictures.LoadGamepadSprites());
  EXPECT_TRUE(load.IsDone());
}

}  // namespace
}  // namespace shell
