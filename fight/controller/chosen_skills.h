// `ChosenSkills`: the fight controller's timeline of chosen skills. The
// local player's mana this round and what the chosen cards cost with the
// next-skill discounts, whether a card may join (one instant and four other
// cards a round) with the refusal told, a hand card's press judged, a card
// put on the timeline once its target is found, a card taken back or two
// swapped, the combos, and the mana display during the input.
#pragma once

#include <vector>

#include "fight/controller/controller_part.h"
#include "fight/controller/skill_timeline.h"
#include "fight/links/chosen_cards_links.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"

namespace fight {

class ChosenSkills : public ControllerPart, public ChosenCardsLinks {
 public:
  using ControllerPart::ControllerPart;

  // ---- the mana ----
  // The local player's mana this round (player 2's while the second team
  // of a sandbox is controlled or when this client is player 2).
  int GetMaxManaAvailable() const override;
  // That mana less what the chosen cards cost.
  int GetCurrentManaAvailable() const override;
  // The cost of the skills in this order, each after the discount of the
  // one before it.
  int GetManaCostOfOrderedSkills(const std::vector<Raid::SkillPtr>& ordered) const override;
  // Whether a mana-melt skill has the mana its condition asks, after the
  // mana the chosen cards take.
  bool IsEmpowerEnabled(const Raid::Skill& skill) const override;
  // The mana the chosen cards leave, on the mana display, then the cards'
  // costs and combos.
  void RecalculateManaBarDuringInput();
  // The mana display at (mana - cost) of the mana of player 2 (with
  // `secondTeam` or when this client is player 2), else of player 1.
  void UpdateManaBarDuringInput(int cost, bool secondTeam);

  // ---- whether a card may join ----
  // A refusal shows its banner for 2.5 s when `showMessages`.
  bool ValidateSkillPlay(const Raid::Skill* skill, bool showMessages) override;
  // The press of a hand card: refused while input is refused or the round
  // waits for no input; a card the scripted tutorial's forced action does
  // not play is refused with its hero's "cannot do that" line, one it does
  // play is a tracked tutorial step; then `ValidateSkillPlay`, its refusal
  // told only when no forced action is pending.
  bool SkillButtonIsValid(const Raid::Skill* skill);
  bool IsInstantSlotFree() const override;
  bool IsNonInstantSlotFree() const override;
  // The local player's attempted actions (in a sandbox, those of the team
  // now controlled).
  int GetAmountOfAttemptedActions() const;
  // Whether some card of the local side's hands may join the timeline now.
  bool HasPlayableSkillsInHand();

  // ---- the chosen cards ----
  // The skills of the local player's chosen cards, in timeline order.
  std::vector<Raid::SkillPtr> GetOrderedChosenSkills() const override;
  Raid::SkillPtr GetLastChosenSkill() const;
  // Puts the skill on the timeline (target may be null).
  bool OnSkillTargetsFound(const Raid::CharacterPtr& target, const Raid::SkillPtr& skill);
  // Takes a chosen skill back from the round; false when refused.
  bool CancelChosenSkill(const Raid::SkillPtr& skill) override;
  // Swaps the planned actions of two chosen skills.
  void SwapChosenSkills(const Raid::SkillPtr& a, const Raid::SkillPtr& b) override;
  // The cards' costs and combo indicators, in timeline order.
  void RefreshCardChosenComboIndicators() override;
  Raid::Element ElementOfLastChosenSkill(bool instant) const override;
  bool IsTriforceEnabled(Raid::Element element) const override;

 private:
  // The local player's attempted actions as timeline cards, in order.
  std::vector<TimelineCard> OrderedChosenCards() const;
  // The floating mana change of a card chosen (`spent`) or taken back: how
  // far the chosen cards' cost moved from `costBefore`; none for an
  // ultimate.
  void ShowManaChange(const Raid::Skill& skill, int costBefore, bool spent);
};

}  // namespace fight
