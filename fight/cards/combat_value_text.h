// What a card's combat value badges show for a skill: the text of a value
// (a number computed from the owner's stats, or a keyword's icon as a
// rich-text sprite tag) and the icon kind its badge is given. A value whose
// data the skill or the content lacks is a `CardDataError`.
#pragma once

#include <optional>
#include <string>

#include "fight/cards/skill_visuals_combat_value.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"

namespace Raid {
class Skill;
class SkillStatChanges;
}  // namespace Raid

namespace fight {

// None for NONE.
std::optional<std::string> CombatValueText(const Raid::Skill& skill, const Raid::CharacterStats& baseStats,
                                           const Raid::CharacterStats& statChanges, Raid::COMBAT_VALUE value);
// BUFF or DEBUFF for a status value (and the random-status special) by the
// status effect it applies; DEFAULT for everything else.
SkillVisualsCombatValue::ICON CombatValueIcon(const Raid::Skill& skill, Raid::COMBAT_VALUE value);
// The first stat change of the skill that raises health; null when none.
const Raid::SkillStatChanges* GetHealthStatChange(const Raid::Skill& skill);
// "<sprite tint=1 name=X>" with the atlas name of the keyword.
std::string KeywordIcon(const std::string& identifier);

}  // namespace fight
