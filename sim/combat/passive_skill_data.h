// A passive that fired during resolution and waits in the resolution
// context's queue until the simulator plays it: the passive skill, who casts
// it, at whom, and whether it may be cast while its caster is dead.
#pragma once

#include <utility>

#include "sim/combat/character_fwd.h"

namespace Raid {

struct PassiveSkillData {
  PassiveSkillData() = default;
  PassiveSkillData(SkillPtr passive, CharacterPtr caster, CharacterPtr target, bool canBeCastedWhileDead)
      : m_Passive(std::move(passive)),
        m_Caster(std::move(caster)),
        m_Target(std::move(target)),
        m_CanBeCastedWhileDead(canBeCastedWhileDead) {}

  SkillPtr m_Passive;
  CharacterPtr m_Caster;
  CharacterPtr m_Target;
  bool m_CanBeCastedWhileDead = false;
};

}  // namespace Raid
