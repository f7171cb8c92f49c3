// `TargetIndicator`: what aiming a skill marks on one character: whether it
// can be targeted, the selector's icon, whether it stands on the caster's
// other side, the vulnerable marker and whether the prediction says the
// skill would land on a random target instead; and the rule of the icon.
#pragma once

#include "fight/playback/selector_vfx_animators.h"
#include "sim/records/enums.h"

struct TargetIndicator {
  bool valid = false;
  SelectorVFXAnimators::SelectorIcon icon = SelectorVFXAnimators::SelectorIcon::NONE;
  bool otherSide = false;
  bool vulnerable = false;
  bool randomised = false;

  friend bool operator==(const TargetIndicator&, const TargetIndicator&) = default;
};

namespace fight {

// RANDOM when the prediction randomises the target or the skill's main kind
// picks a random character of the target's side; AOE for a whole side;
// else none.
SelectorVFXAnimators::SelectorIcon TargetIcon(Raid::TargetType mainType, bool sameSideAsCaster, bool randomised);

}  // namespace fight
