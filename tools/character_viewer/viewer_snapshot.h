// The character viewer's stand-in for a resolved skill: one simulator
// snapshot built by hand from a skill's definition and the characters of the
// viewer's two sides, for the fight's skill visualiser to play. Each effect
// block of the skill that is on adds its target ids and, hit by hit, one
// effect entry per character of the other side; nothing is computed, so
// every entry's value is 0.
#pragma once

#include <string>
#include <vector>

#include "sim/combat/character_fwd.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/enums.h"

class SkillDef;

namespace tools {

// The character a side's skills come from and its targets aim at: slot 1,
// the list's element 1 when it has more than one, else its element 0; null
// for an empty list.
Raid::CharacterPtr MiddleOf(const Raid::CharacterList& side);

// The ids a target kind reaches, from the caster's side and the other one.
std::vector<std::string> GetTargetIds(Raid::TargetType kind, const Raid::CharacterList& casterSide,
                                      const Raid::CharacterList& otherSide);

// The snapshot of `skill` cast by the middle character of `casterSide`.
Raid::SimulatorStateSnapshot BuildViewerSnapshot(const SkillDef& skill, const Raid::CharacterList& casterSide,
                                                 const Raid::CharacterList& otherSide);

}  // namespace tools
