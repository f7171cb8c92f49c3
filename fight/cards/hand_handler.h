// `HandHandler`: the hand of one hero in the fight screen, a row of card
// slots under one hand rectangle. The slots' places come from the screen;
// the hand keeps its cards turned like itself, shifts their drawing orders
// as a group, clears the details mark of its cards and moves down out of
// the way and back up over a set time.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"

namespace engine {
class RectNode;
}

namespace fight {

class SkillHandler;

class HandHandler : public engine::Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
 public:
  HandHandler() = default;
  HandHandler(const HandHandler&) = default;

  // The slots' rectangles and their cards, in slot order.
  std::vector<engine::Ref<engine::RectNode>> m_Skills;
  std::vector<engine::Ref<SkillHandler>> m_SkillHandlers;
  engine::Ref<engine::RectNode> m_Hand;
  // Seconds of a move, and how far down it goes (world units).
  float m_Timer = 0.3f;
  float m_TargetMovement = 300.0f;
  // World y of the hand at rest.
  float m_InitialPosition = 0.0f;

  void OnCreate() override;

  // Every active slot takes the hand's world rotation (the flag is unused).
  void RotateCards(bool flag);
  void OffsetCanvasSortingOrder(int offset);
  // Shown cards marked clicked lose the mark and move by `delta`.
  void UpdateCanvasSortingOrderOnCloseDetails(int delta);
  // Moves the hand down from rest or up from the lowered height;
  // `onDone` is called once at the end.
  engine::Task MoveHand(bool down, std::function<void()> onDone);

  void OnPointerEnter(engine::PointerEvent& /*event*/) override {}
  void OnPointerExit(engine::PointerEvent& /*event*/) override {}

 private:
  void SetHandY(float y);
};

}  // namespace fight
