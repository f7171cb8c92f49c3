/*
 * Keeps a mana amount and its maximum and drives the ball's label from them. SetMana stores both
 * at once but leaves the label to the blink's `completed` event, which OnStart ties to
 * UpdateManaText and OnDestroyed unties; DiscountMana goes round the blink and writes directly.
 */
#include "fight/widgets/mana_ball_handler.h"

#include "engine/anim/sequencer.h"
#include "engine/core/while_alive.h"
#include "ui/kit/controls.h"

namespace fight {

std::string ManaBallHandler::ManaText(int amount, int max, bool shortVersion) {
  if (shortVersion) return std::to_string(amount);
  return std::to_string(amount) + "/<size=66%>" + std::to_string(max) + "</size>";
}

void ManaBallHandler::Show(bool show) { ui::kit::SetShown(m_ManaBall, show); }

void ManaBallHandler::SetMana(int amount, int max) {
  const bool changed = amount != m_ManaAmount;
  m_ManaAmount = amount;
  if (max != -1) m_MaxManaAmount = max;
  // The maximum is stored before this return, so a new maximum with the same amount waits for the
  // next write: after 6 of 0, SetMana(6, 12) leaves the label at 6 of 0.
  if (!changed) return;
  if (ui::UIAnimationHandler* blink = m_BlinkAnimation.Get()) blink->PlaySequence();
}

void ManaBallHandler::ResetMana() { SetMana(m_MaxManaAmount, -1); }

void ManaBallHandler::DiscountMana(int amount) {
  m_ManaAmount -= amount;
  UpdateManaText();
}

void ManaBallHandler::UpdateManaText() {
  ui::kit::SetText(m_ManaText, ManaText(m_ManaAmount, m_MaxManaAmount, m_ManaTextDisplayShortVersion));
}

engine::Sequencer* ManaBallHandler::BlinkSequencer() const {
  const ui::UIAnimationHandler* blink = m_BlinkAnimation.Get();
  return blink != nullptr ? blink->m_AmimatorSequencerController.Get() : nullptr;
}

void ManaBallHandler::OnStart() {
  // The new amount reaches the text when the blink has run.
  if (engine::Sequencer* sequencer = BlinkSequencer())
    sequencer->completed.Add(this, engine::WhileAlive(*this, &ManaBallHandler::UpdateManaText));
}

void ManaBallHandler::OnDestroyed() {
  if (engine::Sequencer* sequencer = BlinkSequencer()) sequencer->completed.Remove(this);
}

}  // namespace fight
