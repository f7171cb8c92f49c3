// One queued action of a round: a side's skill with its caster and target,
// and its playing position among the round's non-instant actions.
#pragma once

#include <cstdint>

#include <utility>

#include "sim/combat/character_fwd.h"

namespace Raid {

struct CharacterAction {
  CharacterAction() = default;
  CharacterAction(bool player1, SkillPtr skill, CharacterPtr caster, CharacterPtr target)
      : m_Player1(player1), m_Skill(std::move(skill)), m_Caster(std::move(caster)), m_Target(std::move(target)) {}

  bool m_Player1 = false;
  SkillPtr m_Skill;
  CharacterPtr m_Caster;
  CharacterPtr m_Target;
  int32_t m_Order = 0;
};

}  // namespace Raid
