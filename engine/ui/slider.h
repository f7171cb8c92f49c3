// `Slider`: a value between a minimum and a maximum (whole numbers when
// asked), clamped and then rounded (halves to even). It drives its fill and
// handle rectangles' anchors, follows the pointer while pressed or dragged,
// and steps by a tenth of its range (one for whole numbers) on navigation
// along its direction.
#pragma once

#include <cstdint>

#include "engine/input/selection.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectNode;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Focusable, public DragHandler, public InitializePotentialDragHandler {
 public:
  Slider() = default;
  Slider(const Slider& other);

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  bool WholeNumbers() const { return whole_; }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool value);
  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // 0 at the minimum, 1 at the maximum (0 when they are equal).
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  ValueEvent<float>& OnValueChanged() { return changed_; }

  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);
  void SetFillRect(RectNode* fill);
  void SetHandleRect(RectNode* handle);

  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
  void OnMove(MoveDirection direction) override;
  void OnEnabled() override;

 private:
  float Clamp(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void FollowPointer(const PointerEvent& event);
  bool Horizontal() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  }
  bool Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  }

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectNode> fill_;
  Ref<RectNode> handle_;
  ValueEvent<float> changed_;
};

}  // namespace engine
