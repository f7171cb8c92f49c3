// Layout groups: they size and place their active children (those not left
// out by a hint) and give their own min, preferred and flexible sizes to the
// group above. A rebuild goes horizontal first (input sizes bottom-up, then
// placement top-down), then vertical, so text heights can follow widths.
// - `HorizontalLayout` / `VerticalLayout`: a row or column with padding,
//   spacing, alignment, child size control and expansion.
// - `GridLayout`: cells of one size with spacing, filled from a start corner
//   along a start axis, with a flexible, fixed-column or fixed-row count.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vector_math.h"
#include "engine/ui/ui_part.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class RectNode;

struct LayoutPadding {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Horizontal() const { return left + right; }
  int Vertical() const { return top + bottom; }
};

enum class Alignment : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class LayoutGroup : public UiPart {
 public:
  Role PartRole() const override { return Role::LayoutGroup; }
  int LayoutPriority() const override { return 0; }
  LayoutSizes LayoutInput(Axis axis) const override { return totals_[AxisIndex(axis)]; }

  LayoutPadding Padding() const { return padding_; }
  void SetPadding(LayoutPadding padding);
  Alignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Alignment alignment);

  // The four steps of a rebuild; game code may run them itself to re-lay one
  // axis at once.
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  // The children the last input step laid out, in sibling order.
  const std::vector<RectNode*>& LaidOutChildren() const { return children_; }

  void OnEnabled() override { MarkDirty(); }
  void OnDisabled() override;
  void OnChildrenChanged() override { MarkDirty(); }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

  void MarkDirty();
  // The group's own rectangle, up to date, and its active children placed in
  // it.
  Rect GatherChildren();
  Rect OwnRect() const;
  float AlignmentOnAxis(int axis) const;
  // Where content of this size (padding excluded) starts along the axis.
  float StartOffset(int axis, float requiredSpaceWithoutPadding, const Rect& own) const;
  void SetInput(int axis, float min, float preferred, float flexible);
  // Anchors the child at the top left and sets its position (and size) along
  // the axis.
  void SetChildAlongAxis(RectNode& child, int axis, float position, const Rect& own) const;
  void SetChildAlongAxis(RectNode& child, int axis, float position, float size, const Rect& own) const;
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkDirty();
  }

  std::vector<RectNode*> children_;

 private:
  LayoutPadding padding_;
  Alignment alignment_ = Alignment::UpperLeft;
  LayoutSizes totals_[2];
};

class LinearLayout : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Change(spacing_, spacing); }
  bool ChildControlWidth() const { return control_[0]; }
  bool ChildControlHeight() const { return control_[1]; }
  void SetChildControlWidth(bool value) { Change(control_[0], value); }
  void SetChildControlHeight(bool value) { Change(control_[1], value); }
  bool ChildForceExpandWidth() const { return expand_[0]; }
  bool ChildForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandWidth(bool value) { Change(expand_[0], value); }
  void SetChildForceExpandHeight(bool value) { Change(expand_[1], value); }
  bool ReverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value) { Change(reverse_, value); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  explicit LinearLayout(bool vertical) : vertical_(vertical) {}
  LinearLayout(const LinearLayout&) = default;

 private:
  struct ChildSizes {
    float min;
    float preferred;
    float flexible;
  };
  ChildSizes SizesOf(const RectNode& child, int axis) const;
  // The sizes the input step found (placement reuses them), or fresh ones.
  ChildSizes CachedSizes(std::size_t index, int axis) const;
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);

  bool vertical_;
  float spacing_ = 0.0f;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
  bool reverse_ = false;
  std::vector<ChildSizes> sizes_[2];
};

class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(false) {}
  HorizontalLayout(const HorizontalLayout&) = default;
};

class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(true) {}
  VerticalLayout(const VerticalLayout&) = default;
};

enum class GridCorner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout final : public LayoutGroup {
 public:
  GridLayout() = default;
  GridLayout(const GridLayout&) = default;

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { Change(cellSize_, size); }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { Change(spacing_, spacing); }
  GridCorner StartCorner() const { return startCorner_; }
  void SetStartCorner(GridCorner corner) { Change(startCorner_, corner); }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { Change(startAxis_, axis); }
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint) { Change(constraint_, constraint); }
  int ConstraintCount() const { return constraintCount_; }
  // At least 1.
  void SetConstraintCount(int count) { Change(constraintCount_, count < 1 ? 1 : count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCells(0); }
  void SetLayoutVertical() override { SetCells(1); }

 private:
  void SetCells(int axis);

  Vec2 cellSize_{100.0f, 100.0f};
  Vec2 spacing_{};
  GridCorner startCorner_ = GridCorner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
