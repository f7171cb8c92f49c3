// SkillCastArgs: the seven objects a cast works with (skill, caster, target,
// the stage's characters, the board, the resolution context and the
// simulator), handed to the resolver and to every passive trigger, status
// effect attachment and expiration reached from a cast. It owns nothing;
// every field refers to an object owned elsewhere. The simulator is null
// when a cast runs without one (the client's prediction board).
#pragma once

#include "sim/character_fwd.h"
#include "sim/enums.h"

namespace Raid {

class SimBoard;
class Simulator;
class SkillResolutionContext;

class SkillCastArgs {
 public:
  SkillCastArgs() = default;
  SkillCastArgs(SkillPtr skill, CharacterPtr caster, CharacterPtr target, CharacterList* board, SimBoard* simBoard,
                SkillResolutionContext* context, Simulator* simulator);
  // For effects the simulator applies outside any cast: no skill, caster or
  // target; the stage's characters, board and context of the simulator.
  explicit SkillCastArgs(Simulator& simulator);

  // The arguments for the passives that a trigger fires: no caster (the
  // passive's owner becomes its caster when queued), and as target this
  // bundle's caster, its target or nobody, by trigger.
  SkillCastArgs ForPassiveTrigger(PassiveTrigger trigger) const;

  SkillPtr m_Skill;
  CharacterPtr m_Caster;
  CharacterPtr m_Target;
  CharacterList* m_Board = nullptr;
  SimBoard* m_SimBoard = nullptr;
  SkillResolutionContext* m_SkillResolutionContext = nullptr;
  Simulator* m_Simulator = nullptr;
};

}  // namespace Raid
