// SkillCastArgs: the bundle that every cast, passive trigger, status effect
// attachment and expiration travels with: the skill, its caster and target,
// the characters of the stage, the board, the round's resolution context
// and the simulator. It owns nothing; every field refers to objects that the
// simulator (or the client's prediction board) owns for longer than any
// cast. The simulator is null on the prediction board and in the enemy's
// look-ahead: characters then change as in a match, but nothing is reported.
#pragma once

#include <utility>

#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"

namespace Raid {

class GameDatabase;
class SimBoard;
class Simulator;
class SkillResolutionContext;

class SkillCastArgs {
 public:
  // The stage characters: one side, then the other, in stage order.
  using Board = const CharacterList*;

  // Every field null.
  SkillCastArgs() = default;
  // Inline: a cast builds one for every hit and every passive it asks.
  SkillCastArgs(SkillPtr skill, CharacterPtr caster, CharacterPtr target, Board board, SimBoard* simBoard,
                SkillResolutionContext* context, Simulator* simulator)
      : m_Skill(std::move(skill)),
        m_Caster(std::move(caster)),
        m_Target(std::move(target)),
        m_Board(board),
        m_SimBoard(simBoard),
        m_SkillResolutionContext(context),
        m_Simulator(simulator) {}
  // For effects the simulator applies outside any cast (powers, bait,
  // starting status effects): no skill, caster or target; the stage, board
  // and context of the simulator.
  explicit SkillCastArgs(Simulator& simulator);

  // The bundle for the passives that a trigger fires on some character: the
  // same skill, board, sim board, context and simulator, no caster, and as
  // target the character whose action caused the event (this caster) or
  // the target of the action, by trigger.
  SkillCastArgs ForPassiveTrigger(PassiveTrigger trigger) const;

  // The stage characters, empty when none are given.
  const CharacterList& BoardCharacters() const;
  // The game database, reached through the board (or the simulator).
  // Throws std::logic_error when the bundle has neither.
  const GameDatabase& Database() const;

  SkillPtr m_Skill;
  CharacterPtr m_Caster;
  CharacterPtr m_Target;
  Board m_Board = nullptr;
  SimBoard* m_SimBoard = nullptr;
  SkillResolutionContext* m_SkillResolutionContext = nullptr;
  Simulator* m_Simulator = nullptr;
};

}  // namespace Raid
