// `ManaBallHandler`: the round display of the local player's mana on the
// fight screen. Setting a new amount blinks the ball; the text follows when
// the blink ends. Spending at the start of combat writes the text at once.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

class ManaBallHandler : public engine::Component {
 public:
  static constexpr int kStartingMana = 6;

  ManaBallHandler() = default;
  ManaBallHandler(const ManaBallHandler&) = default;

  engine::Ref<engine::Label> m_ManaText;
  // Only the amount, without the maximum.
  bool m_ManaTextDisplayShortVersion = false;
  engine::Ref<engine::Object> m_ManaBall;
  engine::Ref<ui::UIAnimationHandler> m_BlinkAnimation;
  int m_ManaAmount = kStartingMana;
  int m_MaxManaAmount = 0;

  void Show(bool show);
  // A max of -1 keeps the maximum. A changed amount blinks; the text is
  // written when the blink ends, not here.
  void SetMana(int amount, int max);
  void ResetMana();
  // Spends mana and writes the text at once, without blinking; the amount
  // may go below zero.
  void DiscountMana(int amount);
  void UpdateManaText();
  // Kept for the screen's callers; the ball shows no effect of its own.
  void ShowManaEffect(int /*amount*/, int /*max*/, int /*cost*/) {}

  // The text of an amount and maximum in the short or long form.
  static std::string ManaText(int amount, int max, bool shortVersion);

  void OnStart() override;
  void OnDestroyed() override;

 private:
  engine::Sequencer* BlinkSequencer() const;
};

}  // namespace fight
