// What a skill's multipliers contribute in a fight, through the scaling
// rules of value_scaling.h applied to real characters.

#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/value_scaling.h"

namespace Raid {

Decimal Skill::ApplyMultiplier(Decimal v, MultiplierType kind, const Character* caster, const Character* target,
                               const SkillResolutionContext* context) const {
  return GetScaledValue<Character>(v, kind, caster, target, context);
}

Decimal Skill::EvaluateMultiplier(Decimal v, MultiplierType kind, const Character* caster, const Character* target,
                                  const SkillResolutionContext* context) {
  return Raid::EvaluateMultiplier(v, kind, caster, target, context);
}

}  // namespace Raid
