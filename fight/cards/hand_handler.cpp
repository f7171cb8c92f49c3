/*
 * Turns, reorders and moves one hero's hand. The group operations pass over slots and cards that
 * are gone or not active in the tree, so these keep their rotation, order and mark. The height
 * read at creation is the rest height from which both ends of a move are computed.
 */
#include "fight/cards/hand_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_handler.h"

namespace fight {

void HandHandler::OnCreate() {
  if (const engine::RectNode* hand = m_Hand.Get()) m_InitialPosition = hand->GetObject().GetTransform().Position().y;
}

void HandHandler::RotateCards(bool /*flag*/) {
  const engine::RectNode* hand = m_Hand.Get();
  if (hand == nullptr) return;
  const engine::Quat rotation = hand->GetObject().GetTransform().Rotation();
  for (const engine::Ref<engine::RectNode>& slot : m_Skills) {
    engine::RectNode* rect = slot.Get();
    if (rect != nullptr && rect->GetObject().ActiveInTree()) rect->GetObject().GetTransform().SetRotation(rotation);
  }
}

void HandHandler::OffsetCanvasSortingOrder(int offset) {
  for (const engine::Ref<SkillHandler>& ref : m_SkillHandlers) {
    SkillHandler* card = ref.Get();
    if (card != nullptr && card->GetObject().ActiveInTree()) card->OffsetCanvasSortingOrder(offset);
  }
}

void HandHandler::UpdateCanvasSortingOrderOnCloseDetails(int delta) {
  for (const engine::Ref<SkillHandler>& ref : m_SkillHandlers) {
    SkillHandler* card = ref.Get();
    // Clearing the mark limits the shift to once per click: a second call skips the card until it
    // is marked again.
    if (card == nullptr || !card->GetObject().ActiveInTree() || !card->m_Clicked) continue;
    card->m_Clicked = false;
    card->UpdateCanvasSortingOrder(delta);
  }
}

void HandHandler::SetHandY(float y) {
  engine::RectNode* hand = m_Hand.Get();
  if (hand == nullptr) return;
  engine::Transform& transform = hand->GetObject().GetTransform();
  const engine::Vec3 at = transform.Position();
  transform.SetPosition({at.x, y, at.z});
}

engine::Task HandHandler::MoveHand(bool down, std::function<void()> onDone) {
  // Both ends come from the rest height, not from where the hand is now. At rest 500 with a
  // movement of 300, going down runs from 500 to 200 and is at 350 halfway.
  const float lowered = m_InitialPosition - m_TargetMovement;
  const float start = down ? m_InitialPosition : lowered;
  const float target = down ? lowered : m_InitialPosition;
  float timer = 0.0f;
  // A time of zero skips the loop, and with it the division, so the hand lands at once.
  while (timer < m_Timer) {
    const float t = std::clamp(timer / m_Timer, 0.0f, 1.0f);
    SetHandY(start + (target - start) * t);
    co_await engine::NextFrame();
    timer += GetEngine().GetTime().Delta();
  }
  // The last frame usually steps past the end time, so the exact height is set here.
  SetHandY(target);
  if (onDone) onDone();
}

}  // namespace fight
