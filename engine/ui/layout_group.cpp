/*
 * Computes the sizes of rows, columns and grids and places their children. For each axis an input
 * step gathers the children into `children_` and stores the group's totals, and a placement step
 * then reads both, so input has to run before placement on the same axis. The vertical input comes
 * after the horizontal placement because heights may depend on the widths just set. Setters that
 * change a value mark the layout dirty and leave the work to the next rebuild.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"

namespace engine {

namespace {

float Axis2(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Clamp as the layout maths has it: the lower bound first, so a lower bound
// above the upper one wins.
float ClampLow(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

int ClampLow(int value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

// Only the settings are copied. The child list and totals describe the other group's nodes, so the
// copy starts without them until its own input step runs.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : UiPart(other), padding_(other.padding_), alignment_(other.alignment_) {}

void LayoutGroup::SetPadding(LayoutPadding padding) {
  if (padding.left == padding_.left && padding.right == padding_.right && padding.top == padding_.top &&
      padding.bottom == padding_.bottom)
    return;
  padding_ = padding;
  MarkDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) { Change(alignment_, alignment); }

void LayoutGroup::MarkDirty() {
  if (RectNode* node = PartNode()) node->MarkLayoutDirty();
}

void LayoutGroup::OnDisabled() {
  // The group above may size this object differently without it.
  MarkDirty();
}

Rect LayoutGroup::OwnRect() const {
  const RectNode* node = PartNode();
  return node != nullptr ? node->Rect() : RectNode::Of(GetObject()).Rect();
}

// Keeps sibling order and skips children without a node, inactive ones and those a hint leaves
// out. Each child is placed in the current rectangle first, so that sizes read from it afterwards
// are up to date.
Rect LayoutGroup::GatherChildren() {
  const Rect own = OwnRect();
  children_.clear();
  const RectNode* self = PartNode();
  if (self == nullptr) return own;
  for (const RectNode::Child& child : self->Children()) {
    if (child.node == nullptr || !child.object->ActiveInTree() || IgnoresLayout(*child.node)) continue;
    child.node->PlaceIn(own);
    children_.push_back(child.node);
  }
  return own;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The nine alignments run in rows of three, so the remainder gives the column and the quotient
  // the row. LowerCenter is 7: 7 % 3 = 1 gives 0.5 across, 7 / 3 = 2 gives 1.0 down.
  const int a = static_cast<int>(alignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding, const Rect& own) const {
  const float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const float available = Axis2(own.Size(), axis);
  // With 200 available, padding 10 left and 20 right and content of 100, the surplus is 70 and
  // centred content starts at 10 + 35 = 45. A negative surplus moves the start back, so centred
  // content spills over both ends alike.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetInput(int axis, float min, float preferred, float flexible) {
  totals_[axis] = LayoutSizes{min, preferred, flexible};
}

void LayoutGroup::SetChildAlongAxis(RectNode& child, int axis, float position, const Rect& own) const {
  child.DriveAlongAxis(axis, position, nullptr, own);
}

void LayoutGroup::SetChildAlongAxis(RectNode& child, int axis, float position, float size, const Rect& own) const {
  child.DriveAlongAxis(axis, position, &size, own);
}

// --- Rows and columns ------------------------------------------------------------

LinearLayout::ChildSizes LinearLayout::SizesOf(const RectNode& child, int axis) const {
  ChildSizes sizes{};
  if (!control_[axis]) {
    // A child whose size the group doesn't control counts with the size it has, as both minimum
    // and preferred.
    sizes.min = Axis2(child.SizeDelta(), axis);
    sizes.preferred = sizes.min;
    sizes.flexible = 0.0f;
  } else {
    const ResolvedSizes r = ResolveLayoutSizes(child, axis == 0 ? Axis::Horizontal : Axis::Vertical);
    sizes.min = r.min;
    sizes.preferred = r.preferred;
    sizes.flexible = r.flexible;
  }
  // Forced expansion gives each child at least one share of the surplus. An uncontrolled child
  // keeps its size and gets a larger cell to be aligned in.
  if (expand_[axis]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void LinearLayout::CalculateLayoutInputHorizontal() {
  GatherChildren();
  CalcAlongAxis(0);
}

void LinearLayout::CalculateLayoutInputVertical() {
  GatherChildren();
  CalcAlongAxis(1);
}

LinearLayout::ChildSizes LinearLayout::CachedSizes(std::size_t index, int axis) const {
  const auto& cached = sizes_[axis];
  // The cache is used only while it has one entry per gathered child; if the counts differ, the
  // size is resolved afresh.
  return cached.size() == children_.size() ? cached[index] : SizesOf(*children_[index], axis);
}

void LinearLayout::CalcAlongAxis(int axis) {
  const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  float totalMin = padding;
  float totalPreferred = padding;
  float totalFlexible = 0.0f;
  // True when the axis runs across the arrangement: the width of a column or the height of a row.
  const bool alongOther = vertical_ != (axis == 1);
  auto& sizes = sizes_[axis];
  sizes.clear();
  for (const RectNode* child : children_) {
    const ChildSizes s = SizesOf(*child, axis);
    sizes.push_back(s);
    // Across, the largest child decides; along, the children add up. Children of 50 and 30 with
    // padding 4 and spacing 10 prefer 54 across and 4 + 60 + 40 - 10 = 94 along.
    if (alongOther) {
      totalMin = std::max(s.min + padding, totalMin);
      totalPreferred = std::max(s.preferred + padding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  // The loop adds a gap after each child, the last one too. Without children there is no gap to
  // take back, and the total stays the bare padding.
  if (!alongOther && !children_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetInput(axis, totalMin, totalPreferred, totalFlexible);
}

void LinearLayout::SetChildrenAlongAxis(int axis) {
  const Rect own = OwnRect();
  const float size = Axis2(own.Size(), axis);
  const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOther = vertical_ != (axis == 1);
  const bool control = control_[axis];
  if (alongOther) {
    const float inner = size - padding;
    for (std::size_t i = 0; i < children_.size(); ++i) {
      RectNode* child = children_[i];
      const ChildSizes s = CachedSizes(i, axis);
      // A child gets the inner size, but no less than its minimum and no more than its preferred
      // size unless it is flexible. In an inner width of 180, a child preferring 50 gets 50, or
      // 180 when flexible; a minimum of 250 wins and overflows.
      const float required = ClampLow(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
      const float start = StartOffset(axis, required, own);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required, own);
      } else {
        // The child keeps its size, so the alignment shares out the room left in its cell.
        const float offsetInCell = (required - Axis2(child->SizeDelta(), axis)) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell, own);
      }
    }
    return;
  }
  // These totals are the ones the last input step on this axis stored.
  const LayoutSizes totals = LayoutInput(axis == 0 ? Axis::Horizontal : Axis::Vertical);
  float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
  float flexibleMultiplier = 0.0f;
  const float surplus = size - totals.preferred;
  if (surplus > 0.0f) {
    // With no flexible child the whole block is moved by the alignment. Otherwise the surplus is
    // divided by shares: 100 left over for flexible sizes 1 and 3 gives 25 and 75.
    if (totals.flexible == 0.0f) {
      position = StartOffset(axis, totals.preferred - padding, own);
    } else if (totals.flexible > 0.0f) {
      flexibleMultiplier = surplus / totals.flexible;
    }
  }
  float minMaxLerp = 0.0f;
  // Between the two totals all children grow by the same fraction: totals of 100 and 200 in a size
  // of 150 put each one halfway from minimum to preferred. Below the minimum the fraction stays 0
  // and the children overflow. Equal totals are skipped, as they would divide by zero.
  if (totals.min != totals.preferred) {
    minMaxLerp = ClampLow((size - totals.min) / (totals.preferred - totals.min), 0.0f, 1.0f);
  }
  for (std::size_t k = 0; k < children_.size(); ++k) {
    // Reversing changes only the order of the walk; `i` still indexes the child and its cached
    // sizes together.
    const std::size_t i = reverse_ ? children_.size() - 1 - k : k;
    RectNode* child = children_[i];
    const ChildSizes s = CachedSizes(i, axis);
    const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, position, childSize, own);
    } else {
      const float offsetInCell = (childSize - Axis2(child->SizeDelta(), axis)) * alignment;
      SetChildAlongAxis(*child, axis, position + offsetInCell, own);
    }
    position += childSize + spacing_;
  }
}

// --- Grid -----------------------------------------------------------------------

void GridLayout::CalculateLayoutInputHorizontal() {
  GatherChildren();
  const int count = static_cast<int>(children_.size());
  int minColumns = 0;
  int preferredColumns = 0;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    // Rounds up, so 7 children in 3 rows need 3 columns; the small subtraction keeps a float error
    // just above a whole number from adding a column.
    minColumns = preferredColumns =
        static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
  } else {
    minColumns = 1;
    // Prefers a grid close to square: 10 children give a root of about 3.16, so 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  const float padding = static_cast<float>(Padding().Horizontal());
  const float step = cellSize_.x + spacing_.x;
  // Each column brings a gap, so one is taken off again. The flexible size of -1 means none is
  // given, and `ResolveLayoutSizes` passes over it.
  SetInput(0, padding + step * static_cast<float>(minColumns) - spacing_.x,
           padding + step * static_cast<float>(preferredColumns) - spacing_.x, -1.0f);
}

void GridLayout::CalculateLayoutInputVertical() {
  const Rect own = GatherChildren();
  const int count = static_cast<int>(children_.size());
  int minRows = 0;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // This width is the one the horizontal placement has just set, which is why the row count
    // can't be found earlier.
    const float width = own.width;
    // One spacing is added because the last column has no gap after it. With cells of 100 and
    // spacing 10, a width of 320 gives 330 / 110 = 3 columns; the 0.001 keeps such an exact fit
    // from rounding down to 2.
    const int columns = std::max(
        1, static_cast<int>(std::floor((width - static_cast<float>(Padding().Horizontal()) + spacing_.x + 0.001f) /
                                       (cellSize_.x + spacing_.x))));
    minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
  }
  const float space =
      static_cast<float>(Padding().Vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetInput(1, space, space, -1.0f);
}

void GridLayout::SetCells(int axis) {
  const Rect own = OwnRect();
  const int count = static_cast<int>(children_.size());
  int columns = 1;
  int rows = 1;
  if (constraint_ == GridConstraint::FixedColumnCount) {
    columns = constraintCount_;
    if (count > columns) rows = count / columns + (count % columns > 0 ? 1 : 0);
  } else if (constraint_ == GridConstraint::FixedRowCount) {
    rows = constraintCount_;
    if (count > rows) columns = count / rows + (count % rows > 0 ? 1 : 0);
  } else {
    auto fit = [](float size, int padding, float cell, float spacing) {
      // Cells that take up no room fit without limit; this also avoids dividing by zero. The
      // clamps below bring the number back to what the children need.
      if (cell + spacing <= 0.0f) return INT_MAX;
      return std::max(
          1, static_cast<int>(std::floor((size - static_cast<float>(padding) + spacing + 0.001f) / (cell + spacing))));
    };
    columns = fit(own.width, Padding().Horizontal(), cellSize_.x, spacing_.x);
    rows = fit(own.height, Padding().Vertical(), cellSize_.y, spacing_.y);
  }
  // The corner's low bit mirrors columns and its high bit rows: LowerRight is 3, which sets both.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  int perMainAxis = 0;
  int actualColumns = 0;
  int actualRows = 0;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = columns;
    // Counts only the columns in use, so that two children in a grid with room for five are
    // aligned as a block of two.
    actualColumns = ClampLow(columns, 1, count);
    actualRows =
        ClampLow(rows, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMainAxis))));
  } else {
    perMainAxis = rows;
    actualRows = ClampLow(rows, 1, count);
    actualColumns =
        ClampLow(columns, 1, static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMainAxis))));
  }
  const Vec2 required{
      static_cast<float>(actualColumns) * cellSize_.x + static_cast<float>(actualColumns - 1) * spacing_.x,
      static_cast<float>(actualRows) * cellSize_.y + static_cast<float>(actualRows - 1) * spacing_.y};
  const float start = StartOffset(axis, Axis2(required, axis), own);
  for (int i = 0; i < count; ++i) {
    int x = 0;
    int y = 0;
    // With three cells along the start axis, child 5 lands in column 2, row 1 when filling by
    // rows, and in column 1, row 2 when filling by columns.
    if (startAxis_ == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors within the used block: of three columns, column 0 becomes 2.
    if (cornerX == 1) x = actualColumns - 1 - x;
    if (cornerY == 1) y = actualRows - 1 - y;
    RectNode& child = *children_[static_cast<std::size_t>(i)];
    if (axis == 0) {
      SetChildAlongAxis(child, 0, start + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x, own);
    } else {
      SetChildAlongAxis(child, 1, start + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y, own);
    }
  }
}

}  // namespace engine
