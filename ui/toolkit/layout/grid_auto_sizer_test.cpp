/*
 * Runs `GridAutoSizer` on a grid layout and checks cell size, row count and child scale after a
 * frame. Unless a test says otherwise the grid is 1000 wide with spacing 20 and the sample is 200
 * wide, so a cell is (1000 - slots * 20) / slots, held between 0.1 and 200.
 */
#include "ui/toolkit/layout/grid_auto_sizer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/layout_group.h"

namespace ui {

namespace {

using engine::testing::MakeNode;

// The sample hangs under the canvas beside the grid, so it does not add to the grid's child count.
struct GridFixture : engine::testing::UiFixture {
  explicit GridFixture(float width = 1000.0f) {
    grid = &MakeNode(*canvasObject, "Grid", {width, 300.0f}).GetObject();
    layout = &grid->Add<engine::GridLayout>();
    layout->SetSpacing({20.0f, 20.0f});
    sample = &MakeNode(*canvasObject, "Sample", {200.0f, 200.0f}).GetObject();
  }
  void AddChildren(int count, bool active = true) {
    for (int i = 0; i < count; ++i) {
      engine::Object& child = MakeNode(*grid, "Child" + std::to_string(i)).GetObject();
      child.SetActive(active);
    }
  }
  GridAutoSizer& AddSizer() {
    GridAutoSizer& sizer = grid->Add<GridAutoSizer>();
    sizer.m_LayoutElementSample = sample;
    return sizer;
  }

  engine::Object* grid = nullptr;
  engine::GridLayout* layout = nullptr;
  engine::Object* sample = nullptr;
};

TEST(GridAutoSizer, CellsAndScalesFollowTheChildCount) {
  struct Case {
    int children;
    float cell;
    float scale;
    int rows;
  };
  // Five children give (1000 - 100) / 5 = 180 and a scale of 180 / 200 = 0.9; four would give 230
  // and are capped at 200. Six and seven both halve to 3, so 4.25 slots give about 215, capped
  // too. Twelve need 7.25 slots: 855 / 7.25 is about 117.93.
  const Case cases[] = {
      {4, 200.0f, 1.0f, 1}, {5, 180.0f, 0.9f, 1},  {6, 200.0f, 1.0f, 2},
      {7, 200.0f, 1.0f, 2}, {11, 140.0f, 0.7f, 2}, {12, 117.93104f, 0.58965516f, 2},
  };
  for (const Case& c : cases) {
    GridFixture f;
    f.AddChildren(c.children);
    f.AddSizer();
    f.h.Step();
    EXPECT_FLOAT_EQ(f.layout->CellSize().x, c.cell) << c.children;
    EXPECT_FLOAT_EQ(f.layout->CellSize().y, c.cell) << c.children;
    EXPECT_EQ(f.layout->ConstraintCount(), c.rows) << c.children;
    for (std::size_t i = 0; i < f.grid->ChildCount(); ++i) {
      const engine::Vec3 s = f.grid->Child(i).GetTransform().LocalScale();
      EXPECT_FLOAT_EQ(s.x, c.scale) << c.children;
      EXPECT_FLOAT_EQ(s.y, c.scale) << c.children;
      EXPECT_FLOAT_EQ(s.z, 0.0f) << c.children;
    }
  }
}

TEST(GridAutoSizer, InactiveChildrenCountAndAreScaled) {
  GridFixture f;
  f.AddChildren(3);
  f.AddChildren(2, false);
  f.AddSizer();
  f.h.Step();
  // Three active and two inactive children make five slots; counting only the active ones would
  // give the capped 200.
  EXPECT_FLOAT_EQ(f.layout->CellSize().x, 180.0f);
  EXPECT_FLOAT_EQ(f.grid->Child(4).GetTransform().LocalScale().x, 0.9f);
}

TEST(GridAutoSizer, ReactsToAChildCountChangeOnly) {
  GridFixture f;
  f.AddChildren(5);
  f.AddSizer();
  f.h.Step();
  ASSERT_FLOAT_EQ(f.layout->CellSize().x, 180.0f);
  f.layout->SetSpacing({0.0f, 0.0f});
  f.h.Step();
  // With no spacing five cells would reach 200, so 180 shows that the new spacing went unseen.
  EXPECT_FLOAT_EQ(f.layout->CellSize().x, 180.0f);
  f.AddChildren(6);
  f.h.Step();
  // Eleven children now take 6.25 slots, and the recomputation also picks up the zero spacing,
  // which gives 160.
  EXPECT_FLOAT_EQ(f.layout->CellSize().x, 1000.0f / 6.25f);
}

TEST(GridAutoSizer, LastChildRemovedGivesTheSampleWidth) {
  GridFixture f;
  f.AddChildren(12);
  f.AddSizer();
  f.h.Step();
  ASSERT_LT(f.layout->CellSize().x, 200.0f);
  while (f.grid->ChildCount() > 0) f.e.DestroyNow(f.grid->Child(0));
  f.h.Step();
  // Zero slots skip the division and take the sample's width.
  EXPECT_FLOAT_EQ(f.layout->CellSize().x, 200.0f);
  EXPECT_EQ(f.layout->ConstraintCount(), 1);
}

TEST(GridAutoSizer, ANarrowGridGivesTheMinimumCell) {
  GridFixture f(10.0f);
  f.AddChildren(4);
  f.AddSizer();
  f.h.Step();
  // The spacing alone exceeds the width: (10 - 80) / 4 = -17.5, which is raised to the minimum.
  EXPECT_FLOAT_EQ(f.layout->CellSize().x, 0.1f);
  EXPECT_FLOAT_EQ(f.grid->Child(0).GetTransform().LocalScale().x, 0.1f / 200.0f);
}

TEST(GridAutoSizer, WithoutSampleOrGridNothingChanges) {
  GridFixture f;
  f.AddChildren(5);
  GridAutoSizer& sizer = f.grid->Add<GridAutoSizer>();
  f.h.Step();
  EXPECT_FLOAT_EQ(f.layout->CellSize().x, 100.0f);
  EXPECT_FLOAT_EQ(f.grid->Child(0).GetTransform().LocalScale().x, 1.0f);
  // The count was still remembered: setting the sample alone changes nothing
  // until the count changes or a refresh is forced.
  sizer.m_LayoutElementSample = f.sample;
  f.h.Step();
  EXPECT_FLOAT_EQ(f.layout->CellSize().x, 100.0f);
  sizer.RefreshIfChanged(true);
  EXPECT_FLOAT_EQ(f.layout->CellSize().x, 180.0f);

  engine::Object& bare = MakeNode(*f.canvasObject, "Bare").GetObject();
  MakeNode(bare, "Child");
  GridAutoSizer& lone = bare.Add<GridAutoSizer>();
  lone.m_LayoutElementSample = f.sample;
  // `bare` has no grid layout, so the refresh returns before any scaling.
  f.h.Step();
  EXPECT_FLOAT_EQ(bare.Child(0).GetTransform().LocalScale().x, 1.0f);
}

}  // namespace

}  // namespace ui
