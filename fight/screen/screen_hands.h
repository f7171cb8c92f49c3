// `ScreenHands`: the fight screen's hands of cards and mana displays: the
// skill buttons by hero (shown, cleared, made interactable, their combo
// marks), the mulligan's cards, the hands' move down and back, the mana
// bar and ball, and the floating mana text at the pointer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "fight/screen/screen_part.h"

namespace fight {

class SkillHandler;

class ScreenHands : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  // ---- the skill buttons ----
  // Hero slot 1, 2 or 3: that hero's buttons; any other value: all of them,
  // hero 1's first.
  std::vector<fight::SkillHandler*> GetSkillButtons(int heroSlot) const;
  fight::SkillHandler* GetSkillButton(const std::string& skillDefId) const;
  void ShowCharacterSkillButtons(bool show, int heroSlot);
  void ShowSkillButtons(bool show);
  void MakeSkillButtonsInteractable(bool interactable);
  void RefreshCardsVisualIndicators();
  engine::Task MoveHands(bool down);
  void UnselectMulligan();

  // ---- the mana displays ----
  void SetManaBar();
  void RefillManaBar();
  void SetMana(int current, int maximum);
  void ShowManaEffect(int amount, int max, int cost);
  void ShowFloatingManaGained(int amount, bool spent);

 private:
  // The local side's mana on the board: player 1's when this client is
  // player 1.
  int LocalMana() const;
};

}  // namespace fight
