// `HandPlay`: the fight controller's side of the heroes' hands. The drag's
// state a hand card reads and sets, the cards of the three hands with their
// drawing order and fan, whose rows show around the round's input, every
// card's refresh, the press that plays a card, and the close of the input
// on the hands.
#pragma once

#include <string>
#include <vector>

#include "fight/controller/controller_part.h"
#include "fight/links/hand_play_links.h"

namespace engine {
class Object;
}  // namespace engine

namespace fight {

class CharacterHandler;

class HandPlay : public ControllerPart, public HandPlayLinks {
 public:
  using ControllerPart::ControllerPart;

  // ---- the drag of a hand card ----
  bool IsDraggingSkill() const override;
  void SetDraggingSkill(bool dragging, const std::string& skillId) override;
  bool IsSelectingTarget() const override;
  void SetSelectingTarget(bool selecting) override;
  bool IsHighlightingSkill() const override;
  void SetHighlightingSkill(bool highlighting) override;
  // A summary tab, a popup or the combat log covers the board.
  bool IsAnythingOverTheBoard() const override;

  // ---- the hands ----
  // The cards of the three hands, hand 1 first.
  std::vector<SkillHandler*> AllHandCards() const override;
  // After a card's details close, the hands' drawing orders go back.
  void UpdateCardSorting() override;
  void RotateCards() override;
  // Pressing a hand card: its skill waits for a target or is chosen.
  bool OnSkillButtonPressed(SkillHandler* card) override;
  CardTargetingLinks* FightSkills() const override;
  // The views whose hands the player now plays: the enemy side's while a
  // sandbox's second team is controlled, else the player side's.
  std::vector<CharacterHandler*> GetListOfControllableCharacterHandlers() const;
  // The rows of hand cards of the side being chosen for: a living hero's
  // shown and filled from its hand, a dead one's hidden; then every card
  // refreshed.
  void ShowControllableSkillButtons();
  // After ready: the player side's rows without the cards now in play (a
  // sandbox's second team's rows handed back first).
  void ShowSkillButtonsAfterReady();
  // Every hand card's cost, playable marks and drawing order; a card in
  // play stays hidden.
  void ReloadSkillButtons();
  void RefreshCardsVisualIndicators();
  // The input phase closes: a drag still running returns its card, the
  // main drag is free, a waiting target and the predictions go.
  void OnHandInputClosing();
};

}  // namespace fight
