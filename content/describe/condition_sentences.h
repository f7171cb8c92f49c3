// The condition sentences of skills, as the condition table chooses them:
// absent while there is no condition table.
#pragma once

#include <optional>
#include <string>

namespace Raid {
class Skill;
}

namespace ConditionSentences {

// The sentence of an active skill's condition.
std::optional<std::string> Active(const Raid::Skill& skill);
// The sentence of a passive skill's condition.
std::optional<std::string> Passive(const Raid::Skill& skill);

}  // namespace ConditionSentences
