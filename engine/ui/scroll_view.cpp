/*
 * Works out the view and content rectangles in the viewport's space and moves the content by
 * writing its anchored position. UpdateBounds fills viewBounds_ and contentBounds_, and
 * CalculateOffset measures from them how large a gap a planned move would open at an edge, so the
 * bounds must be fresh before it is asked. The drag and wheel handlers move the content at once.
 * OnLateUpdate then springs or glides it, tracks the drag's velocity and raises the change event
 * by comparing with the state it recorded before.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"

namespace engine {

namespace {

// Softens an overrun into a pull that grows ever more slowly, stays below viewSize and keeps its
// sign. An overrun of 100 in a view of 300 gives (1 - 1 / (55 / 300 + 1)) * 300, about 46.5.
float RubberDelta(float overStretching, float viewSize) {
  const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize * sign;
}

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Velocity, drag state and the recorded bounds are not taken over, so a copy starts at rest and
// its first OnLateUpdate with content records its state without raising the event.
ScrollView::ScrollView(const ScrollView& other)
    : Component(other),
      InitializePotentialDragHandler(other),
      BeginDragHandler(other),
      DragHandler(other),
      EndDragHandler(other),
      ScrollHandler(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movement_(other.movement_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      deceleration_(other.deceleration_),
      sensitivity_(other.sensitivity_),
      changed_(other.changed_) {}

RectNode* ScrollView::Content() const { return content_.Get(); }

RectNode* ScrollView::Viewport() const {
  if (RectNode* v = viewport_.Get()) return v;
  return GetObject().Get<RectNode>();
}

void ScrollView::UpdateBounds() {
  RectNode* view = Viewport();
  RectNode* content = content_.Get();
  if (view == nullptr) return;
  viewBounds_ = view->Rect();
  if (content == nullptr) {
    contentBounds_ = {};
    return;
  }
  // The content's corners in the viewport's space.
  const auto corners = content->WorldCorners();
  const Mat4 toView = view->GetObject().GetTransform().WorldToLocal();
  Vec3 lo = toView.MultiplyPoint(corners[0]);
  Vec3 hi = lo;
  // The extremes of the corners give an upright box even when the content is rotated or scaled
  // relative to the view.
  for (const Vec3& c : corners) {
    const Vec3 p = toView.MultiplyPoint(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0.0f};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0.0f};
  }
  Vec2 size{hi.x - lo.x, hi.y - lo.y};
  Vec2 centre{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
  // Content smaller than the view counts as the view's size, placed by its
  // pivot, so it stays where its pivot puts it.
  const Vec2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(viewBounds_.Size(), axis) - At(size, axis);
    if (excess > 0.0f) {
      // Moves the centre so that the pivot's point stays put while the size grows. With a height
      // of 100 in a view of 300 and a pivot of 1, excess is 200 and the centre drops by 100, which
      // leaves the top edge where it was.
      At(centre, axis) -= excess * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(viewBounds_.Size(), axis);
    }
  }
  contentBounds_ = {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

// Returns the correction that closes the gap left if the content moved by delta; an axis that is
// switched off gets zero. With the view at 0 to 300 and the content at -700 to 300, a delta of
// -150 brings the top down to 150, so the offset is +150. UpdateBounds makes the content at least
// as large as the view, so a gap can open on one side at a time.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movement_ == MovementType::Unrestricted) return offset;
  const bool enabled[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min = At(contentBounds_.Min(), axis) + At(delta, axis);
    const float max = At(contentBounds_.Max(), axis) + At(delta, axis);
    const float minOffset = At(viewBounds_.Min(), axis) - min;
    const float maxOffset = At(viewBounds_.Max(), axis) - max;
    if (minOffset < -0.001f) {
      At(offset, axis) = minOffset;
    } else if (maxOffset > 0.001f) {
      At(offset, axis) = maxOffset;
    }
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
  RectNode* content = content_.Get();
  if (content == nullptr) return;
  const Vec2 current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (!(position == current)) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

float ScrollView::Normalized(int axis) {
  UpdateBounds();
  const float contentSize = At(contentBounds_.Size(), axis);
  const float viewSize = At(viewBounds_.Size(), axis);
  // Nothing is hidden here and the division below would be by zero or nearly so, which is why the
  // answer snaps to one end.
  if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f) {
    return At(viewBounds_.Min(), axis) > At(contentBounds_.Min(), axis) ? 1.0f : 0.0f;
  }
  return (At(viewBounds_.Min(), axis) - At(contentBounds_.Min(), axis)) / (contentSize - viewSize);
}

float ScrollView::HorizontalNormalizedPosition() { return Normalized(0); }
float ScrollView::VerticalNormalizedPosition() { return Normalized(1); }
Vec2 ScrollView::NormalizedPosition() { return {Normalized(0), Normalized(1)}; }

void ScrollView::SetNormalizedPosition(Vec2 position) {
  SetNormalized(position.x, 0);
  SetNormalized(position.y, 1);
}

// Finds the position that puts the content's lower edge value * hidden below the view's. With 700
// hidden and the content at position 0 showing its top, 0.5 wants the lower edge at -350 instead
// of -700, so the position becomes 350. The value is not clamped and the axis switches are not
// consulted.
void ScrollView::SetNormalized(float value, int axis) {
  RectNode* content = content_.Get();
  if (content == nullptr) return;
  UpdateBounds();
  const float hidden = At(contentBounds_.Size(), axis) - At(viewBounds_.Size(), axis);
  const float wantedMin = At(viewBounds_.Min(), axis) - value * hidden;
  Vec2 anchored = content->AnchoredPosition();
  const float moved = At(anchored, axis) + wantedMin - At(contentBounds_.Min(), axis);
  if (std::fabs(At(anchored, axis) - moved) > 0.01f) {
    At(anchored, axis) = moved;
    content->SetAnchoredPosition(anchored);
    // A glide left running would carry the content away from the position just set.
    At(velocity_, axis) = 0.0f;
    UpdateBounds();
  }
}

Vec2 ScrollView::LocalCursor(const PointerEvent& event) const {
  const RectNode* view = Viewport();
  return view != nullptr ? view->ScreenToLocal(event.position) : Vec2{};
}

void ScrollView::OnInitializePotentialDrag(PointerEvent& event) {
  if (event.button == PointerButton::Left) velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
  if (event.button != PointerButton::Left || !IsActiveAndEnabled() || content_.Get() == nullptr) return;
  UpdateBounds();
  // OnDrag measures from this fixed pair instead of adding up small steps, so a pointer that
  // returns to its start also returns the content.
  pointerStart_ = LocalCursor(event);
  contentStart_ = content_.Get()->AnchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEvent& event) {
  RectNode* content = content_.Get();
  if (!dragging_ || event.button != PointerButton::Left || !IsActiveAndEnabled() || content == nullptr) return;
  UpdateBounds();
  const Vec2 delta = LocalCursor(event) - pointerStart_;
  Vec2 position = contentStart_ + delta;
  // The bounds describe the content where it is now, so the planned position is passed as a
  // difference from the current one.
  const Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movement_ == MovementType::Elastic) {
    // Adding offset has put the content exactly on the edge; this lets it out again by the
    // softened amount, on the side it was pulled to.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
  if (event.button == PointerButton::Left) dragging_ = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
  RectNode* content = content_.Get();
  if (!IsActiveAndEnabled() || content == nullptr) return;
  UpdateBounds();
  Vec2 delta = event.scrollDelta;
  // The wheel's up moves the content down into view from above.
  delta.y = -delta.y;
  // With one axis enabled, the stronger of the two wheel directions drives it, so a sideways wheel
  // can also scroll a vertical list.
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  // Makes the spring in the next OnLateUpdate three times slower, so it fights the wheel less.
  scrolling_ = true;
  Vec2 position = content->AnchoredPosition() + delta * sensitivity_;
  if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollView::OnLateUpdate() {
  RectNode* content = content_.Get();
  if (content == nullptr) return;
  UpdateBounds();
  const float dt = GetEngine().GetTime().UnscaledDelta();
  const Vec2 offset = CalculateOffset({});
  // Without elapsed time there is no movement to work out, and the velocity below would divide by
  // zero.
  if (dt > 0.0f) {
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
      Vec2 position = content->AnchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movement_ == MovementType::Elastic && At(offset, axis) != 0.0f) {
          float speed = At(velocity_, axis);
          const float smooth = scrolling_ ? elasticity_ * 3.0f : elasticity_;
          // SmoothDamp updates speed as it goes, so the spring carries on from the velocity the
          // drag or glide left behind.
          At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, smooth, dt,
                                          std::numeric_limits<float>::max());
          if (std::fabs(speed) < 1.0f) speed = 0.0f;
          At(velocity_, axis) = speed;
        } else if (inertia_) {
          // The rate is the share of velocity left after one second, whatever the frame length:
          // 0.135 leaves 13.5 percent. Speeds below 1 drop to zero so that the glide ends.
          At(velocity_, axis) *= std::pow(deceleration_, dt);
          if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
          At(position, axis) += At(velocity_, axis) * dt;
        } else {
          At(velocity_, axis) = 0.0f;
        }
      }
      if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
      SetContentPosition(position);
    }
    if (dragging_ && inertia_) {
      // Blends towards the latest speed, with a weight of 0.2 at a dt of 0.02, so one uneven frame
      // does not decide the fling. It needs prevPosition_ from the previous update, so it must run
      // before that is overwritten below.
      const Vec2 moved = (content->AnchoredPosition() - prevPosition_) / dt;
      velocity_ = velocity_ + (moved - velocity_) * std::min(1.0f, dt * 10.0f);
    }
  }
  const Vec2 position = content->AnchoredPosition();
  if (!hasPrevious_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(position == prevPosition_)) {
    if (hasPrevious_) changed_.Invoke(NormalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    // The position was read before the listeners ran, so a move made by one of them is noticed on
    // the next update.
    prevPosition_ = position;
    hasPrevious_ = true;
  }
  scrolling_ = false;
}

void ScrollView::OnDisabled() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

}  // namespace engine
