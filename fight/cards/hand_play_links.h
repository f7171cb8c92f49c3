// `HandPlayLinks`: what the hand's cards and the timeline's chosen cards ask
// of the fight controller besides what every fight view reads: the input
// phase, the drag of a hand card, the mana, the chosen cards in timeline
// order and their combos, the target previews. The controller answers it and fills the engine's
// slot while it lives; an empty slot is "no fight".
// Filled by `GameManager` (`fight/controller/`).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "fight/cards/fight_controller_links.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"

namespace fight {

class CardTargetingLinks;
class SkillHandler;

class HandPlayLinks : public FightControllerLinks {
 public:
  // ---- the input phase ----
  // The round waits for the local player's cards.
  virtual bool IsWaitingForPlayerInput() const = 0;
  // The match is any kind of training.
  virtual bool IsAnyTraining() const = 0;
  // The tutorial script's timeline lock in a training match; none without
  // a script.
  virtual std::optional<bool> TutorialDisablesTimelineInteraction() const = 0;
  // The power offer is open: the player must choose a power first.
  virtual bool IsPlayerChoosingPower() const = 0;
  // A sandbox's second team is controlled, or this client is player 2.
  virtual bool IsControllingPlayer2() const = 0;
  // A summary tab, a popup or the combat log covers the board.
  virtual bool IsAnythingOverTheBoard() const = 0;

  // ---- the drag of a hand card ----
  // The hand card being dragged (its definition id; empty when none).
  virtual void SetDraggingSkill(bool dragging, const std::string& skillId) = 0;
  virtual bool IsHighlightingSkill() const = 0;
  virtual void SetHighlightingSkill(bool highlighting) = 0;
  virtual void SetSelectingTarget(bool selecting) = 0;
  // The cards of the three hands, hand 1 first.
  virtual std::vector<SkillHandler*> AllHandCards() const = 0;
  // After a card's details close, the hands' drawing orders go back.
  virtual void UpdateCardSorting() = 0;
  // Whether the card may join the timeline now; a refusal shows its banner
  // when `showMessages`.
  virtual bool ValidateSkillPlay(const Raid::Skill* skill, bool showMessages) = 0;
  // Pressing a hand card: its skill waits for a target or is chosen.
  virtual bool OnSkillButtonPressed(SkillHandler* card) = 0;
  // The pointer targeting of the hands' cards, or null.
  virtual CardTargetingLinks* FightSkills() const = 0;

  // ---- the mana ----
  // The local player's mana this round, and that mana less what the chosen
  // cards cost.
  virtual int GetMaxManaAvailable() const = 0;
  virtual int GetCurrentManaAvailable() const = 0;
  // The cost of the skills in this order, each after the discount of the
  // one before it.
  virtual int GetManaCostOfOrderedSkills(const std::vector<Raid::SkillPtr>& ordered) const = 0;
  // Whether a mana-melt skill has the mana its condition asks.
  virtual bool IsEmpowerEnabled(const Raid::Skill& skill) const = 0;

  // ---- the chosen cards of the timeline ----
  // The skills of the local player's chosen cards, in timeline order.
  virtual std::vector<Raid::SkillPtr> GetOrderedChosenSkills() const = 0;
  // Takes a chosen skill back from the round; false when refused.
  virtual bool CancelChosenSkill(const Raid::SkillPtr& skill) = 0;
  virtual void SwapChosenSkills(const Raid::SkillPtr& a, const Raid::SkillPtr& b) = 0;
  // The cards' costs and combo indicators, in timeline order.
  virtual void RefreshCardChosenComboIndicators() = 0;
  // The element of the last chosen card (of instant cards only when
  // `instant`); UNDEFINED when none.
  virtual Raid::Element ElementOfLastChosenSkill(bool instant) const = 0;
  // Whether the chosen cards with `element` cover fire, nature and water.
  virtual bool IsTriforceEnabled(Raid::Element element) const = 0;
  virtual void CancelSkillAskingForTarget() = 0;
  virtual void RotateCards() = 0;

  // ---- the characters and the target previews ----
  virtual Raid::CharacterPtr StageCharacter(const std::string& id) const = 0;
  virtual std::optional<engine::Vec3> CharacterWorldCentre(const std::string& id) const = 0;
  virtual void PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag) = 0;
  // Every target mark off; the map's area selectors too with `areaSelectors`.
  virtual void HideAllTargetSelectors(bool areaSelectors) = 0;
  virtual void HideAllHoveredIndicators() = 0;
  virtual void SetCharacterHovered(const std::string& id, bool hovered) = 0;
  virtual std::vector<std::string> SideCharacterIds(bool playerSide) = 0;
  virtual bool CharactersAreAdjacent(const std::string& a, const std::string& b) = 0;
};

Slot<HandPlayLinks>& HandPlaySlot(engine::Engine& engine);

// The hand's play of the current engine's fight, or null.
HandPlayLinks* CurrentHandPlay();

}  // namespace fight
