// `GridNavigation`: explicit up, down, left and right neighbours between the
// selectable items of a grid or a list, without wrap-around. At the grid's
// edges the given edge functions decide; a move into an empty cell of the
// last row or column goes to the last item.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/selection.h"
#include "engine/ui/layout_group.h"

namespace shell {

class GridNavigation {
 public:
  // (column, row); row 0 is the top row, column 0 the left column.
  using Position = std::pair<int, int>;
  using Edge = std::function<engine::Focusable*(Position)>;

  // A flexible grid is an error line and sets nothing.
  static void SetGridNavigation(const engine::GridLayout& grid, const std::vector<engine::Focusable*>& items,
                                const Edge& onUp, const Edge& onDown, const Edge& onLeft, const Edge& onRight);
  static void SetGridNavigation(const engine::GridLayout& grid, const std::vector<engine::Focusable*>& items,
                                engine::Focusable* up, engine::Focusable* down, engine::Focusable* left,
                                engine::Focusable* right);
  static void SetVerticalListNavigation(const std::vector<engine::Focusable*>& items);
  // (columns, rows).
  static std::pair<int, int> GetGridSize(const engine::GridLayout& grid, int count);
  static Position IndexToGridPosition(const engine::GridLayout& grid, std::pair<int, int> size, int index);
};

}  // namespace shell
