/*
 * Works out which control each item reaches in the four directions and stores that on the item as
 * explicit navigation. For a grid, the item count gives the size, the size turns each list index
 * into a cell, and neighbours are looked up only once all cells are filled. The overload taking
 * controls wraps them as edge functions and forwards, while a vertical list links by index alone.
 */
#include "shell/input/grid_navigation.h"

#include <map>

#include "core/log/game_log.h"

namespace shell {

// Rounds up so that a partly filled line counts: 7 items in 3 columns give 9 / 3 = 3 rows. The
// constraint count must be above zero, as it is the divisor.
std::pair<int, int> GridNavigation::GetGridSize(const engine::GridLayout& grid, int count) {
  const int c = grid.ConstraintCount();
  const int k = (count + c - 1) / c;
  if (grid.Constraint() == engine::GridConstraint::FixedRowCount) return {k, c};
  return {c, k};
}

// A horizontal start fills row by row, a vertical one column by column. In a grid of 3 columns and
// 2 rows, index 3 becomes (0, 1) in the first case and (1, 1) in the second.
GridNavigation::Position GridNavigation::IndexToGridPosition(const engine::GridLayout& grid, std::pair<int, int> size,
                                                             int index) {
  if (grid.StartAxis() == engine::Axis::Horizontal) return {index % size.first, index / size.first};
  return {index / size.second, index % size.second};
}

void GridNavigation::SetGridNavigation(const engine::GridLayout& grid, const std::vector<engine::Focusable*>& items,
                                       const Edge& onUp, const Edge& onDown, const Edge& onLeft, const Edge& onRight) {
  if (grid.Constraint() == engine::GridConstraint::Flexible) {
    GameUtils::GameLog::LogError("Can't use this method with flexible Grid layout", true);
    return;
  }
  // Must come before items.back(), which is undefined on an empty vector.
  if (items.empty()) return;
  const int count = static_cast<int>(items.size());
  const std::pair<int, int> size = GetGridSize(grid, count);
  std::map<Position, engine::Focusable*> cells;
  for (int i = 0; i < count; ++i) cells[IndexToGridPosition(grid, size, i)] = items[static_cast<std::size_t>(i)];
  engine::Focusable* last = items.back();
  const auto at = [&cells](Position position) -> engine::Focusable* {
    const auto found = cells.find(position);
    return found != cells.end() ? found->second : nullptr;
  };
  // Calling an empty std::function would throw, so an edge without one means no neighbour.
  const auto edge = [](const Edge& fn, Position position) -> engine::Focusable* { return fn ? fn(position) : nullptr; };
  for (int column = 0; column < size.first; ++column) {
    for (int row = 0; row < size.second; ++row) {
      const Position position{column, row};
      engine::Focusable* item = at(position);
      // Edge functions are therefore asked only for cells that hold an item.
      if (item == nullptr) continue;
      engine::Navigation navigation;
      navigation.mode = engine::NavigationMode::Explicit;
      // Up and left need no fallback: cells fill from index 0 without gaps, so the cell above or
      // to the left of an item is always taken.
      engine::Focusable* up = row == 0 ? edge(onUp, position) : at({column, row - 1});
      engine::Focusable* left = column == 0 ? edge(onLeft, position) : at({column - 1, row});
      engine::Focusable* right = nullptr;
      if (column == size.first - 1) {
        right = edge(onRight, position);
      } else {
        right = at({column + 1, row});
        // With 5 items in 2 rows filled by column, item 3 at (1, 1) has an empty cell to its right
        // and goes to item 4. The last item would lead to itself, so it asks the edge function.
        if (right == nullptr) right = item != last ? last : edge(onRight, position);
      }
      engine::Focusable* down = nullptr;
      if (row == size.second - 1) {
        down = edge(onDown, position);
      } else {
        down = at({column, row + 1});
        // In that same grid item 4 at (2, 0) has an empty cell below and is the last, so onDown
        // decides although it is not in the bottom row.
        if (down == nullptr) down = item != last ? last : edge(onDown, position);
      }
      navigation.up = engine::Ref<engine::Focusable>(up);
      navigation.down = engine::Ref<engine::Focusable>(down);
      navigation.left = engine::Ref<engine::Focusable>(left);
      navigation.right = engine::Ref<engine::Focusable>(right);
      item->SetNavigation(std::move(navigation));
    }
  }
}

void GridNavigation::SetGridNavigation(const engine::GridLayout& grid, const std::vector<engine::Focusable*>& items,
                                       engine::Focusable* up, engine::Focusable* down, engine::Focusable* left,
                                       engine::Focusable* right) {
  // Every position on an edge gets the same control; a null control yields null, which means no
  // neighbour there.
  const auto fixed = [](engine::Focusable* control) { return Edge([control](Position) { return control; }); };
  SetGridNavigation(grid, items, fixed(up), fixed(down), fixed(left), fixed(right));
}

void GridNavigation::SetVerticalListNavigation(const std::vector<engine::Focusable*>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    engine::Navigation navigation;
    navigation.mode = engine::NavigationMode::Explicit;
    navigation.up = engine::Ref<engine::Focusable>(i > 0 ? items[i - 1] : nullptr);
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. Left and
    // right are not set here.
    navigation.down = engine::Ref<engine::Focusable>(i + 1 < items.size() ? items[i + 1] : nullptr);
    items[i]->SetNavigation(std::move(navigation));
  }
}

}  // namespace shell
