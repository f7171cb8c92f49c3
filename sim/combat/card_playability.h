// Raid::CardPlayability: whether the cards of one caster's hand can be
// played against one board (Skill::CanBePlayed), asked card after card
// while the computer chooses its card.
//
// Only a passive of the caster that fires during play can act while a card
// is judged (its condition may spend mana or mark a combo). Without one
// nothing a question reads changes and no question acts, so the cards that
// share what decides the answer (their selectable target kind and focus)
// share it, found once; with one, every card is judged in full.
#pragma once

#include <array>
#include <cstdint>

#include "sim/combat/character_fwd.h"

namespace Raid {

class Simulator;
class Skill;

class CardPlayability {
 public:
  // The references must outlive the questions.
  CardPlayability(const CharacterPtr& caster, const CharacterList& board, Simulator* simulator);

  // Skill::CanBePlayed(caster, board, board, simulator).
  bool CanBePlayed(const Skill& card);
  // Whether judging a card may act on the match: then every question must
  // be asked, in the order the rules ask it.
  bool MayAct() const { return m_DuringPlayPassive; }

 private:
  const CharacterPtr& m_Caster;
  const CharacterList& m_Board;
  Simulator* m_Simulator;
  bool m_DuringPlayPassive;
  // By selectable target kind and focus: -1 not asked yet, else the answer.
  std::array<int8_t, 40> m_Known;
};

}  // namespace Raid
