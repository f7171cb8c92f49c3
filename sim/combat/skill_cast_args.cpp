/*
 * Builds the cast bundle from a simulator, derives the bundle for a triggered passive from an
 * existing one, and gives access to the stage and database when some of the pointers are null.
 */
#include "sim/combat/skill_cast_args.h"

#include <stdexcept>
#include <utility>

#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace Raid {

// Board and context are read from the simulator once, as plain pointers, so both must be in place
// before this runs; a bundle built earlier does not follow a later replacement.
SkillCastArgs::SkillCastArgs(Simulator& simulator)
    : m_Board(&simulator.m_StageCharacters),
      m_SimBoard(simulator.m_SimBoard.get()),
      m_SkillResolutionContext(simulator.m_SkillResolutionContext.get()),
      m_Simulator(&simulator) {}

// The result has no caster, so calling this again on it with a trigger of the first group yields a
// null target.
SkillCastArgs SkillCastArgs::ForPassiveTrigger(PassiveTrigger trigger) const {
  CharacterPtr target;
  switch (trigger) {
    case PassiveTrigger::TARGETED_BY_SKILL:
    case PassiveTrigger::ON_DEATH:
    case PassiveTrigger::ON_ALLY_DEATH:
    case PassiveTrigger::ON_RECEIVE_STATUS_EFFECT:
    case PassiveTrigger::ON_LOSE_STATUS_EFFECT:
    case PassiveTrigger::ON_CRIT_RECEIVED:
    case PassiveTrigger::ENEMY_HERO_DIES:
    case PassiveTrigger::ANY_HERO_DIES:
      target = m_Caster;
      break;
    case PassiveTrigger::PLAY_SKILL:
    case PassiveTrigger::DURING_PLAY_SKILL:
    case PassiveTrigger::ON_CRIT_DONE:
    case PassiveTrigger::TRIGGER_CONDITION:
      target = m_Target;
      break;
    default:
      break;
  }
  return SkillCastArgs(m_Skill, nullptr, std::move(target), m_Board, m_SimBoard, m_SkillResolutionContext, m_Simulator);
}

const CharacterList& SkillCastArgs::BoardCharacters() const {
  // A static list lets the function return a reference that stays valid after the call.
  static const CharacterList kNone;
  return m_Board != nullptr ? *m_Board : kNone;
}

const GameDatabase& SkillCastArgs::Database() const {
  if (m_SimBoard != nullptr && m_SimBoard->m_Database != nullptr) return *m_SimBoard->m_Database;
  if (m_Simulator != nullptr) return m_Simulator->Database();
  throw std::logic_error("cast arguments without a board or simulator to reach the game database");
}

}  // namespace Raid
