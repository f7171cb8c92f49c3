// `HandPlayLinks`: what a hand card asks of the fight controller while the
// player handles it: the drag's state (a card dragged, a target being
// chosen, a card highlighted) and whether anything covers the board, the
// hands' cards with their drawing order and fan, the press that plays a
// card, and the pointer targeting that finds its target. The controller's
// hands answer it and fill the engine's slot while the controller lives;
// an empty slot is "no fight".
// Answered by `HandPlay`, a part of `GameManager` (`fight/controller/`).
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class CardTargetingLinks;
class SkillHandler;

class HandPlayLinks {
 public:
  virtual ~HandPlayLinks() = default;

  // ---- the drag of a hand card ----
  virtual bool IsDraggingSkill() const = 0;
  // The hand card being dragged (its definition id; empty when none).
  virtual void SetDraggingSkill(bool dragging, const std::string& skillId) = 0;
  // A skill waits for its target.
  virtual bool IsSelectingTarget() const = 0;
  virtual void SetSelectingTarget(bool selecting) = 0;
  virtual bool IsHighlightingSkill() const = 0;
  virtual void SetHighlightingSkill(bool highlighting) = 0;
  // A summary tab, a popup or the combat log covers the board.
  virtual bool IsAnythingOverTheBoard() const = 0;

  // ---- the hands ----
  // The cards of the three hands, hand 1 first.
  virtual std::vector<SkillHandler*> AllHandCards() const = 0;
  // After a card's details close, the hands' drawing orders go back.
  virtual void UpdateCardSorting() = 0;
  // The three hands fan out.
  virtual void RotateCards() = 0;
  // Pressing a hand card: its skill waits for a target or is chosen.
  virtual bool OnSkillButtonPressed(SkillHandler* card) = 0;
  // The pointer targeting of the hands' cards, or null.
  virtual CardTargetingLinks* FightSkills() const = 0;

 protected:
  HandPlayLinks() = default;
  HandPlayLinks(const HandPlayLinks&) = default;
  HandPlayLinks& operator=(const HandPlayLinks&) = default;
};

Slot<HandPlayLinks>& HandPlaySlot(engine::Engine& engine);

}  // namespace fight
