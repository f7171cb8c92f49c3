/*
 * Picks the selector icon by testing the cases in order, the prediction's random flag first.
 */
#include "fight/playback/target_indicator.h"

namespace fight {

SelectorVFXAnimators::SelectorIcon TargetIcon(Raid::TargetType mainType, bool sameSideAsCaster, bool randomised) {
  using Icon = SelectorVFXAnimators::SelectorIcon;
  if (randomised) return Icon::RANDOM;
  // A random kind counts only on its own side: `RANDOM_ALLY` with a target opposite the caster
  // falls through to `NONE`.
  if (sameSideAsCaster && mainType == Raid::TargetType::RANDOM_ALLY) return Icon::RANDOM;
  if (!sameSideAsCaster && mainType == Raid::TargetType::RANDOM_ENEMY) return Icon::RANDOM;
  if (mainType == Raid::TargetType::ALL_ALLIES || mainType == Raid::TargetType::ALL_ENEMIES) return Icon::AOE;
  return Icon::NONE;
}

}  // namespace fight
