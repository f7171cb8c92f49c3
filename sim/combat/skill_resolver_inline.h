// The resolver's smallest steps, asked for every character a phase looks
// at: defined here so that each part of the resolver inlines them. Only the
// resolver's own files include this.
#pragma once

#include "sim/combat/character.h"
#include "sim/combat/combat_lookups.h"
#include "sim/combat/skill_resolver.h"

namespace Raid {

inline bool SkillResolver::IsAlly(const Character& character) const {
  return character.m_IsPlayer == m_Caster->m_IsPlayer;
}

inline void SkillResolver::FirePassives(Character& character, PassiveTrigger trigger, SkillPhase phase) {
  // Most characters have no passive for most triggers: nothing is built.
  if (Combat::HasPassiveWithTrigger(character, m_SimBoard, trigger)) TriggerPassivesNow(character, trigger, phase);
}

}  // namespace Raid
