// The marks the character views show when the player starts aiming a skill
// that needs a chosen target: on every view of the shown state, whether the
// skill can target it, with the random icon where the target would be
// picked at random (a redirected aim in the round's prediction) and the
// vulnerable label where the skill hits it harder.
#pragma once

#include <string>

namespace Raid {
class Skill;
}

namespace fight {

void UpdateCharacterModelsValidTargetIndicators(const Raid::Skill& skill);

// Whether the aim at `targetId` would be redirected at random (a dizzy
// caster or a stealthy target) on the prediction's board before the end of
// the round; false when the prediction is off or holds no such board, and
// for skills whose target is not an enemy.
bool IsPredictedRandomTarget(const Raid::Skill& skill, const std::string& casterId, const std::string& targetId);

}  // namespace fight
