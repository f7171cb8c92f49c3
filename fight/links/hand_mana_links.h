// `HandManaLinks`: what the hand's cards and the timeline's chosen cards ask
// of the mana bar while a card moves: the preview of a drag's cost, its end,
// a play's spending, a removal's refund and a swap's difference. The mana
// bar answers it; the fight screen, which holds the bar, hands it out
// (`CardScreenLinks::ManaBar`), so the cards reach the bar without naming
// its class.
// Answered by `ManaBarHandler` (`fight/hud/`).
#pragma once

#include <vector>

#include "sim/combat/character_fwd.h"

namespace fight {

class HandManaLinks {
 public:
  virtual ~HandManaLinks() = default;

  // A hand card of that cost is dragged: its cost is previewed.
  virtual void OnSpellStartDrag(int cost) = 0;
  // The drag ended without a play (`skill`: the chosen card, or null for a
  // hand card): the preview goes.
  virtual void OnSpellEndDrag(int cost, const Raid::Skill* skill) = 0;
  // A chosen card is picked up: what its removal gives back is previewed.
  virtual void OnSpellChosenStartDrag(int cost, const Raid::Skill* skill) = 0;
  // `orderedChosen` may be null (no list).
  virtual void OnSpellPlayed(int manaSpent, const std::vector<Raid::SkillPtr>* orderedChosen) = 0;
  virtual void OnSpellCancelled(int amount, const Raid::Skill* skill,
                                const std::vector<Raid::SkillPtr>* orderedChosen) = 0;
  virtual void OnSpellSwapped(int newTotal, int oldTotal) = 0;

 protected:
  HandManaLinks() = default;
  HandManaLinks(const HandManaLinks&) = default;
  HandManaLinks& operator=(const HandManaLinks&) = default;
};

}  // namespace fight
