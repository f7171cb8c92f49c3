/*
 * Each update compares the grid's child count with the remembered one, and a difference or a
 * forced refresh recomputes the cell size, row count and child scales from the current widths and
 * spacing. The grid is looked up on first use and kept.
 */
#include "ui/toolkit/layout/grid_auto_sizer.h"

#include <algorithm>

#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"

namespace ui {

void GridAutoSizer::OnStart() { numChildren_ = 0; }

engine::GridLayout* GridAutoSizer::FindGrid() {
  if (!grid_.IsSet()) grid_ = GetObject().Get<engine::GridLayout>();
  return grid_.Get();
}

void GridAutoSizer::RefreshIfChanged(bool force) {
  engine::GridLayout* grid = FindGrid();
  if (grid == nullptr) return;
  const int count = static_cast<int>(grid->GetObject().ChildCount());
  if (count != numChildren_ || force) {
    // Stored first because `ResizeCells` reads it, and kept even when a missing sample makes that
    // return early.
    numChildren_ = count;
    ResizeCells();
  }
}

void GridAutoSizer::ResizeCells() {
  engine::GridLayout* grid = FindGrid();
  engine::Object* sample = m_LayoutElementSample.Get();
  if (grid == nullptr || sample == nullptr) return;
  const engine::RectNode* sampleRect = sample->Get<engine::RectNode>();
  const engine::RectNode* gridRect = grid->GetObject().Get<engine::RectNode>();
  if (sampleRect == nullptr || gridRect == nullptr) return;

  const int n = numChildren_;
  const int rows = n > m_MaxElementsFirstRow ? 2 : 1;
  // With 11 children, 11 / 2 is 5 in whole numbers, so there are 6.25 slots; a width of 1000 with
  // spacing 20 gives (1000 - 125) / 6.25 = 140.
  const float slots = rows == 1 ? static_cast<float>(n) : static_cast<float>(n / 2) + kTwoRowSlotAllowance;
  const float width = gridRect->Size().x;
  const float spacing = grid->Spacing().x;
  grid->SetConstraintCount(rows);
  const float sampleWidth = sampleRect->Size().x;

  // With no children the division gives an infinity (or NaN for a zero-wide
  // grid); both end at the sample's width rather than reaching the layout.
  float cell = slots > 0.0f ? (width - slots * spacing) / slots : sampleWidth;
  // The cap at the sample's width comes second, so a sample narrower than the minimum cell still
  // wins.
  cell = std::max(cell, kMinCellSize);
  cell = std::min(cell, sampleWidth);
  grid->SetCellSize({cell, cell});

  const float scale = sampleWidth != 0.0f ? cell / sampleWidth : 0.0f;
  engine::Object& owner = grid->GetObject();
  for (std::size_t i = 0; i < owner.ChildCount(); ++i)
    owner.Child(i).GetTransform().SetLocalScale({scale, scale, 0.0f});
}

}  // namespace ui
