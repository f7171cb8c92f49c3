// `ScrollView`: a viewport over a larger content rectangle. Dragging moves
// the content (with a rubber-band pull past the edges when elastic), the
// wheel scrolls it, and after a drag it glides on with inertia and springs
// back inside (elastic) or stops at the edges (clamped). Its position is
// also a normalised position per axis (0 left or bottom, 1 right or top).
// The drag handlers are public so other widgets can forward a gesture to it.
// Movement runs in OnLateUpdate on unscaled time.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class RectNode;

enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

class ScrollView : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  ScrollView() = default;
  ScrollView(const ScrollView& other);

  RectNode* Content() const;
  void SetContent(RectNode* content) { content_ = Ref<RectNode>(content); }
  // The viewport; its own rectangle when none is set.
  RectNode* Viewport() const;
  void SetViewport(RectNode* viewport) { viewport_ = Ref<RectNode>(viewport); }
  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType Movement() const { return movement_; }
  void SetMovement(MovementType type) { movement_ = type; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float value) { elasticity_ = value; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float DecelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float rate) { deceleration_ = rate; }
  float ScrollSensitivity() const { return sensitivity_; }
  void SetScrollSensitivity(float value) { sensitivity_ = value; }

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  Vec2 NormalizedPosition();
  float HorizontalNormalizedPosition();
  float VerticalNormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float value) { SetNormalized(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalized(value, 1); }
  // Raised after a frame in which the position or bounds changed.
  ValueEvent<Vec2>& OnValueChanged() { return changed_; }

  void OnInitializePotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnScroll(PointerEvent& event) override;
  void OnLateUpdate() override;
  void OnDisabled() override;

 private:
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  void SetNormalized(float value, int axis);
  float Normalized(int axis);
  Vec2 LocalCursor(const PointerEvent& event) const;

  Ref<RectNode> content_;
  Ref<RectNode> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float sensitivity_ = 1.0f;
  ValueEvent<Vec2> changed_;

  Vec2 velocity_{};
  bool dragging_ = false;
  bool scrolling_ = false;
  Vec2 pointerStart_{};
  Vec2 contentStart_{};
  Rect viewBounds_{};
  Rect contentBounds_{};
  Rect prevViewBounds_{};
  Rect prevContentBounds_{};
  Vec2 prevPosition_{};
  bool hasPrevious_ = false;
};

}  // namespace engine
