/*
 * Builds small trees under a test canvas, lets the layout step run and compares the resulting
 * places and sizes with values worked out by hand. Setters only queue work, so a new value shows
 * after `h.Step()`, or at once after `RebuildLayoutNow` on that tree. The groups anchor children
 * at the parent's top left with y pointing up, and the helpers and inline sums here turn such
 * positions into cells, tops and left edges. The table-driven tests make a fresh node for each
 * case and deactivate it at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/layout_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {
namespace {

using testing::MakeNode;

class Layout : public ::testing::Test, protected testing::UiFixture {};

// The grid cell a child was put in, from its anchored position (cells of
// 100 x 50, spacing 10 x 5, pivot at the centre).
std::pair<int, int> Cell(const RectNode& child) {
  // Takes off half a cell to get from the pivot to the cell's edge, then divides by cell plus
  // spacing. A child at (270, -80) gives (270 - 50) / 110 = 2 and (80 - 25) / 55 = 1: third
  // column, second row.
  const Vec2 p = child.AnchoredPosition();
  return {static_cast<int>(std::lround((p.x - 50.0f) / 110.0f)), static_cast<int>(std::lround((-p.y - 25.0f) / 55.0f))};
}

TEST_F(Layout, GridFillsCellsByConstraintAndStartCorner) {
  struct Case {
    const char* name;
    GridConstraint constraint;
    int count;
    GridCorner corner;
    std::map<int, int> childrenPerRow;
    std::pair<int, int> firstCell;
    std::pair<int, int> lastCell;
  };
  // Seven children leave one line partly filled in each case. Two fixed rows need four columns, so
  // the second row holds three. The flexible case does not use the count of 2 but takes what fits:
  // three cells need 3 * 100 + 2 * 10 = 320 of 400, a fourth would need 430. From the lower right,
  // the first child lands in cell (2, 2) and the leftover one in the top row.
  const Case cases[] = {
      {"three columns",
       GridConstraint::FixedColumnCount,
       3,
       GridCorner::UpperLeft,
       {{0, 3}, {1, 3}, {2, 1}},
       {0, 0},
       {0, 2}},
      {"two rows", GridConstraint::FixedRowCount, 2, GridCorner::UpperLeft, {{0, 4}, {1, 3}}, {0, 0}, {2, 1}},
      {"flexible in 400 wide",
       GridConstraint::Flexible,
       2,
       GridCorner::UpperLeft,
       {{0, 3}, {1, 3}, {2, 1}},
       {0, 0},
       {0, 2}},
      {"from lower right",
       GridConstraint::FixedColumnCount,
       3,
       GridCorner::LowerRight,
       {{0, 1}, {1, 3}, {2, 3}},
       {2, 2},
       {2, 0}},
  };
  for (const Case& c : cases) {
    RectNode& grid = MakeNode(*canvasObject, c.name, {400.0f, 300.0f});
    auto& layout = grid.GetObject().Add<GridLayout>();
    layout.SetConstraint(c.constraint);
    layout.SetConstraintCount(c.count);
    layout.SetCellSize({100.0f, 50.0f});
    layout.SetSpacing({10.0f, 5.0f});
    layout.SetStartCorner(c.corner);
    std::vector<RectNode*> children;
    for (int i = 0; i < 7; ++i) children.push_back(&MakeNode(grid.GetObject(), "Cell" + std::to_string(i), {10, 10}));
    h.Step();

    std::map<int, int> perRow;
    for (RectNode* child : children) {
      // A child in an unexpected row adds a key of its own, so the map comparison below fails for
      // it too.
      ++perRow[Cell(*child).second];
      EXPECT_EQ(child->Size(), (Vec2{100.0f, 50.0f})) << c.name;
    }
    EXPECT_EQ(perRow, c.childrenPerRow) << c.name;
    EXPECT_EQ(Cell(*children.front()), c.firstCell) << c.name;
    EXPECT_EQ(Cell(*children.back()), c.lastCell) << c.name;
    grid.GetObject().SetActive(false);
  }
}

class Column : public Layout {
 protected:
  Column() {
    node = &MakeNode(*canvasObject, "Column", {200.0f, 300.0f});
    column = &node->GetObject().Add<VerticalLayout>();
    // Leaves the rows' own heights alone and gives them none of the spare height, so their tops
    // follow from 40, 60 and 20 plus the spacing.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    column->SetSpacing(10.0f);
    for (float height : {40.0f, 60.0f, 20.0f}) {
      rows.push_back(&MakeNode(node->GetObject(), "Row" + std::to_string(rows.size()), {10.0f, height}));
    }
    h.Step();
  }
  // Distance from the column's top to the row's top edge. The group anchors rows at a single
  // point, so the size delta is the height: row 1 at y = -80 and 60 high gives 80 - 30 = 50.
  float Top(std::size_t row) const {
    const RectNode& r = *rows[row];
    return -r.AnchoredPosition().y - r.SizeDelta().y * 0.5f;
  }

  RectNode* node = nullptr;
  VerticalLayout* column = nullptr;
  std::vector<RectNode*> rows;
};

// Each top is the sum of the heights and gaps above it: 40 + 10 = 50, then 50 + 60 + 10 = 120. The
// last 20 brings the preferred height to 140, with no gap after the last row.
TEST_F(Column, StacksRowsWithSpacingAndGivesThemTheWidth) {
  EXPECT_FLOAT_EQ(Top(0), 0.0f);
  EXPECT_FLOAT_EQ(Top(1), 50.0f);
  EXPECT_FLOAT_EQ(Top(2), 120.0f);
  EXPECT_FLOAT_EQ(rows[1]->Size().x, 200.0f) << "width controlled and expanded";
  EXPECT_FLOAT_EQ(rows[1]->Size().y, 60.0f) << "height left as it was";
  EXPECT_EQ(column->LayoutInput(Axis::Vertical).preferred, 140.0f);
}

TEST_F(Column, ChangesWaitForTheLayoutStepUnlessRebuiltNow) {
  column->SetSpacing(20.0f);
  EXPECT_FLOAT_EQ(Top(1), 50.0f) << "not yet rebuilt";
  RebuildLayoutNow(*node);
  EXPECT_FLOAT_EQ(Top(1), 60.0f);

  // Reading a position does not rebuild the column, so the old 60 stands until the step gives 80 +
  // 20 = 100.
  rows[0]->SetSizeDelta({10.0f, 80.0f});
  EXPECT_FLOAT_EQ(Top(1), 60.0f);
  h.Step();
  EXPECT_FLOAT_EQ(Top(1), 100.0f) << "a child's new size queues the column";
}

TEST_F(Column, InactiveRowsTakeNoPlace) {
  // An inactive row takes its gap with it, which leaves row 2 at 40 + 10 = 50.
  rows[1]->GetObject().SetActive(false);
  h.Step();
  EXPECT_FLOAT_EQ(Top(2), 50.0f);
  rows[1]->GetObject().SetActive(true);
  h.Step();
  EXPECT_FLOAT_EQ(Top(2), 120.0f);
}

TEST_F(Column, FollowsItsOwnRectangleWhenTheScreenChanges) {
  node->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  node->SetSizeDelta({0.0f, 0.0f});
  h.Step();
  EXPECT_FLOAT_EQ(rows[0]->Size().x, 1920.0f);
  // No setter of the column runs here: the step has to notice that its rectangle changed size
  // since it was last built.
  h.SetScreen(1280, 720);
  h.Step();
  EXPECT_FLOAT_EQ(rows[0]->Size().x, 1280.0f);
}

TEST_F(Layout, RowSharesSpareWidthByFlexibilityOrAlignsWhenNothingFlexes) {
  struct Case {
    const char* name;
    bool expand;
    float flexibleOfMiddle;
    float lefts[3];
    float widths[3];
  };
  // Padding leaves 580 of the 600, and three cells of 100 leave 280 spare. Expanding shares that
  // by weights 1, 2 and 1, 70 a unit, for widths of 170, 240 and 170. With nothing flexible the
  // cells keep 100 and half the spare goes in front: 10 + 140 = 150.
  const Case cases[] = {
      {"expanding", true, 2.0f, {10.0f, 180.0f, 420.0f}, {170.0f, 240.0f, 170.0f}},
      {"centred", false, -1.0f, {150.0f, 250.0f, 350.0f}, {100.0f, 100.0f, 100.0f}},
  };
  for (const Case& c : cases) {
    RectNode& node = MakeNode(*canvasObject, c.name, {600.0f, 100.0f});
    auto& row = node.GetObject().Add<HorizontalLayout>();
    row.SetPadding({10, 10, 0, 0});
    row.SetChildForceExpandWidth(c.expand);
    row.SetChildAlignment(Alignment::MiddleCenter);
    std::vector<RectNode*> cells;
    for (int i = 0; i < 3; ++i) {
      RectNode& cell = MakeNode(node.GetObject(), "Cell" + std::to_string(i));
      auto& hint = cell.GetObject().Add<LayoutHint>();
      hint.SetPreferredWidth(100.0f);
      if (i == 1) hint.SetFlexibleWidth(c.flexibleOfMiddle);
      cells.push_back(&cell);
    }
    RectNode& ignored = MakeNode(node.GetObject(), "Ignored", {33.0f, 33.0f});
    ignored.GetObject().Add<LayoutHint>().SetIgnoreLayout(true);
    h.Step();
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(cells[i]->Size().x, c.widths[i]) << c.name << " cell " << i;
      EXPECT_FLOAT_EQ(cells[i]->AnchoredPosition().x - c.widths[i] * 0.5f, c.lefts[i]) << c.name << " cell " << i;
    }
    EXPECT_EQ(ignored.Size(), (Vec2{33.0f, 33.0f})) << "left out";
    EXPECT_EQ(ignored.AnchoredPosition(), (Vec2{0.0f, 0.0f}));
    node.GetObject().SetActive(false);
  }
}

TEST_F(Layout, NestedGroupsFeedTheirSizesUpward) {
  RectNode& outer = MakeNode(*canvasObject, "Outer", {300.0f, 300.0f});
  auto& column = outer.GetObject().Add<VerticalLayout>();
  column.SetChildForceExpandHeight(false);
  column.SetChildForceExpandWidth(false);
  RectNode& inner = MakeNode(outer.GetObject(), "Inner");
  auto& row = inner.GetObject().Add<HorizontalLayout>();
  row.SetChildForceExpandWidth(false);
  row.SetChildForceExpandHeight(false);
  // The row's preferred size is the sum of the widths, 50 + 70 = 120, by the larger height, 40.
  // The outer column needs that before it can place the footer, whose top is therefore at 40.
  for (Vec2 size : {Vec2{50.0f, 30.0f}, Vec2{70.0f, 40.0f}}) {
    auto& hint = MakeNode(inner.GetObject(), "Leaf").GetObject().Add<LayoutHint>();
    hint.SetPreferredWidth(size.x);
    hint.SetPreferredHeight(size.y);
  }
  RectNode& footer = MakeNode(outer.GetObject(), "Footer");
  footer.GetObject().Add<LayoutHint>().SetPreferredHeight(20.0f);
  h.Step();

  EXPECT_EQ(inner.Size(), (Vec2{120.0f, 40.0f}));
  EXPECT_FLOAT_EQ(-footer.AnchoredPosition().y - footer.Size().y * 0.5f, 40.0f);
  EXPECT_FLOAT_EQ(footer.Size().y, 20.0f);
}

TEST_F(Layout, AspectFitterFitsInsideItsParentAndFollowsIt) {
  RectNode& parent = MakeNode(*canvasObject, "Parent", {2000.0f, 1000.0f});
  RectNode& fitted = MakeNode(parent.GetObject(), "Fitted");
  auto& fitter = fitted.GetObject().Add<AspectFitter>();
  fitter.SetMode(AspectMode::FitInParent);
  // At 16:9 a height of 1000 needs a width of about 1778, which fits in 2000, so height is the
  // limit. In the 1000 wide parent below, width is the limit and the height becomes 1000 / (16 /
  // 9) = 562.5.
  fitter.SetAspectRatio(1920.0f / 1080.0f);
  h.Step();
  EXPECT_FLOAT_EQ(fitted.Size().x, 1000.0f * (1920.0f / 1080.0f));
  EXPECT_FLOAT_EQ(fitted.Size().y, 1000.0f);

  parent.SetSizeDelta({1000.0f, 1000.0f});
  h.Step();
  EXPECT_FLOAT_EQ(fitted.Size().x, 1000.0f);
  EXPECT_FLOAT_EQ(fitted.Size().y, 562.5f);
  EXPECT_EQ(fitted.AnchoredPosition(), (Vec2{0.0f, 0.0f})) << "centred";
}

}  // namespace
}  // namespace engine
