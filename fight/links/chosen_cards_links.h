// `ChosenCardsLinks`: what the hand's and the timeline's cards, the fight
// screen, its widgets and the pointer targeting ask of the timeline of
// chosen cards: the local player's mana and what the chosen cards cost
// with their discounts, whether a card may join and which slots are free,
// the chosen skills in timeline order, a card taken back or two swapped,
// and the combos they make. The controller's timeline answers it and fills
// the engine's slot while the controller lives; an empty slot is "no
// fight".
// Answered by `ChosenSkills`, a part of `GameManager` (`fight/controller/`).
#pragma once

#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"

namespace fight {

class ChosenCardsLinks {
 public:
  virtual ~ChosenCardsLinks() = default;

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

  // ---- the chosen cards ----
  // Whether the card may join the timeline now; a refusal shows its banner
  // when `showMessages`.
  virtual bool ValidateSkillPlay(const Raid::Skill* skill, bool showMessages) = 0;
  // Whether the timeline has room for one more instant card, or for one
  // more of the others.
  virtual bool IsInstantSlotFree() const = 0;
  virtual bool IsNonInstantSlotFree() const = 0;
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

 protected:
  ChosenCardsLinks() = default;
  ChosenCardsLinks(const ChosenCardsLinks&) = default;
  ChosenCardsLinks& operator=(const ChosenCardsLinks&) = default;
};

}  // namespace fight
