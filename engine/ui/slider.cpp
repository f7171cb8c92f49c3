/*
 * Keeps value_ within its limits and mirrors it in the anchors of the fill and the handle. Pointer
 * and navigation input become a new value that goes through Set, which clamps it, redraws and then
 * tells listeners. FollowPointer and UpdateVisuals mirror reversed directions in the same way, so
 * the handle lands under the pointer.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Focusable(other),
      DragHandler(other),
      InitializePotentialDragHandler(other),
      min_(other.min_),
      max_(other.max_),
      whole_(other.whole_),
      value_(other.value_),
      direction_(other.direction_),
      fill_(other.fill_),
      handle_(other.handle_),
      changed_(other.changed_) {}

float Slider::Clamp(float value) const {
  float clamped = value < min_ ? min_ : (value > max_ ? max_ : value);
  if (whole_) clamped = std::nearbyint(clamped);
  return clamped;
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamp(value);
  // An unchanged value ends here with no redraw and no event, which also stops a listener that
  // sets the same value again from looping.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) changed_.Invoke(value_);
}

void Slider::SetMinValue(float value) {
  if (value == min_) return;
  min_ = value;
  Set(value_, true);
  // Set skips the redraw when the value survives the new limit, yet its fraction has moved. In a
  // range of 0 to 10, a value of 5 sits at 0.5; with the minimum at -10 it sits at 0.75.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (value == max_) return;
  max_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  if (value == whole_) return;
  whole_ = value;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::NormalizedValue() const {
  if (min_ == max_) return 0.0f;
  const float t = (value_ - min_) / (max_ - min_);
  return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

void Slider::SetNormalizedValue(float value) { SetValue(min_ + (max_ - min_) * value); }

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectNode* fill) {
  fill_ = Ref<RectNode>(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(RectNode* handle) {
  handle_ = Ref<RectNode>(handle);
  UpdateVisuals();
}

// Changes the anchors along the slider's axis and keeps those across it. At t = 0.25 the fill
// spans 0 to 0.25 and the handle sits at 0.25; reversed, the fill spans 0.75 to 1 and the handle
// sits at 0.75.
void Slider::UpdateVisuals() {
  const int axis = Horizontal() ? 0 : 1;
  const float t = NormalizedValue();
  auto along = [axis](Vec2 v, float value) {
    if (axis == 0) {
      v.x = value;
    } else {
      v.y = value;
    }
    return v;
  };
  if (RectNode* fill = fill_.Get()) {
    Vec2 min = fill->AnchorMin();
    Vec2 max = fill->AnchorMax();
    if (Reversed()) {
      min = along(min, 1.0f - t);
      max = along(max, 1.0f);
    } else {
      min = along(min, 0.0f);
      max = along(max, t);
    }
    fill->SetAnchors(min, max);
  }
  if (RectNode* handle = handle_.Get()) {
    const float at = Reversed() ? 1.0f - t : t;
    handle->SetAnchors(along(handle->AnchorMin(), at), along(handle->AnchorMax(), at));
  }
}

void Slider::FollowPointer(const PointerEvent& event) {
  // The area the pointer maps onto: the handle's parent, else the fill's,
  // else the slider itself.
  const RectNode* area = nullptr;
  if (const RectNode* handle = handle_.Get()) area = handle->ParentNode();
  if (area == nullptr) {
    if (const RectNode* fill = fill_.Get()) area = fill->ParentNode();
  }
  if (area == nullptr) area = GetObject().Get<RectNode>();
  if (area == nullptr) return;
  const Rect r = area->Rect();
  const Vec2 local = area->ScreenToLocal(event.position);
  const float size = Horizontal() ? r.width : r.height;
  if (size <= 0.0f) return;
  // Subtracting the rectangle's own corner makes the fraction independent of where the area's
  // origin lies. With x at -100 and a width of 200, a local x of -50 gives 0.25.
  float t = Horizontal() ? (local.x - r.x) / size : (local.y - r.y) / size;
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEvent& event) {
  Focusable::OnPointerDown(event);
  if (event.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) FollowPointer(event);
}

void Slider::OnDrag(PointerEvent& event) {
  if (event.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) FollowPointer(event);
}

void Slider::OnMove(MoveDirection direction) {
  if (!IsActiveAndEnabled() || !IsInteractable()) {
    Focusable::OnMove(direction);
    return;
  }
  const float step = whole_ ? 1.0f : (max_ - min_) * 0.1f;
  // Flips the step so that the handle moves the way the key points: on a right-to-left slider,
  // Right lowers the value.
  const float sign = Reversed() ? -1.0f : 1.0f;
  const bool horizontal = Horizontal();
  if (horizontal && (direction == MoveDirection::Left || direction == MoveDirection::Right)) {
    SetValue(value_ + (direction == MoveDirection::Right ? step : -step) * sign);
  } else if (!horizontal && (direction == MoveDirection::Up || direction == MoveDirection::Down)) {
    SetValue(value_ + (direction == MoveDirection::Up ? step : -step) * sign);
  } else {
    // Moves across the slider's axis go to Focusable; those along it are used up here, even at a
    // limit.
    Focusable::OnMove(direction);
  }
}

void Slider::OnEnabled() {
  Focusable::OnEnabled();
  // Assigned directly instead of through Set, so enabling the slider raises no change event.
  value_ = Clamp(value_);
  UpdateVisuals();
}

}  // namespace engine
