// `GridAutoSizer`: keeps a grid's square cells as large as a sample element
// but small enough for every child to fit across the grid's width, in one row
// up to a set count and in two rows beyond it, and scales the children to the
// cell size. It reacts only to a change of the child count.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GridLayout;
}

namespace ui {

class GridAutoSizer : public engine::Component {
 public:
  static constexpr float kMinCellSize = 0.1f;
  static constexpr float kTwoRowSlotAllowance = 1.25f;

  // The sample whose width is the largest cell and the children's scale 1.
  engine::Ref<engine::Object> m_LayoutElementSample;
  int m_MaxElementsFirstRow = 5;

  void RefreshIfChanged(bool force);
  void ResizeCells();

  void OnStart() override;
  void OnUpdate() override { RefreshIfChanged(false); }
  void OnChildrenChanged() override { RefreshIfChanged(false); }

 private:
  engine::GridLayout* FindGrid();

  int numChildren_ = 0;
  engine::Ref<engine::GridLayout> grid_;
};

}  // namespace ui
