// The icon a character's selector shows while a skill is aimed at it.
#pragma once

#include "fight/scene/selector_vfx_animators.h"
#include "sim/records/enums.h"

namespace fight {

// RANDOM when the prediction randomises the target or the skill's main kind
// picks a random character of the target's side; AOE for a whole side;
// else none.
SelectorVFXAnimators::SelectorIcon TargetIcon(Raid::TargetType mainType, bool sameSideAsCaster, bool randomised);

}  // namespace fight
