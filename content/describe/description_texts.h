// The description texts of the shared utility class: a mastery's text with
// its quality values, a status effect placeholder with its keyword and
// amount, a skill's finished card text and the sprite tag of a status
// effect's keyword.
#pragma once

#include <string>
#include <string_view>

#include "sim/records/character_stats.h"
#include "sim/records/enums.h"

namespace Raid {
class Skill;
}
class MasteryDef;
class SkillDef;
class StatusEffectDef;

namespace GameUtils {

// The mastery's raw description with the placeholders of each effect n
// ("[n_qualityValue]", "[n_qualityStatusEffect]", "[n_qualityCondition]",
// "[n_qualityCrit]", ...) filled from the quality's entries (quality 0 and
// 1 both read the first); a placeholder without a value stays. `stats` may
// be absent.
std::string GetMasteryDescription(const MasteryDef& mastery, const Raid::CharacterStats* stats, int quality,
                                  bool styled, bool flag = false);

// "[statusEffect<n>]" as the status effect's keyword (with its amount when
// it has one and the amount is above 0) and "[statusEffectChance<n>]" as
// the chance; a text holding "#error" stays as it is.
std::string FormatStatusEffectPlaceholder(std::string text, const StatusEffectDef& statusEffect, float amount,
                                          float chance, int n, const Raid::CharacterStats* stats, bool styled);

// A skill's finished text: a custom text ("##...") as it is, otherwise the
// skill's keyworded description formatted against the stats (absent stats
// are all zero).
std::string GetSkillDescription(std::string_view rawDescription, const Raid::Skill& skill, bool styled, bool flag,
                                bool flag2, const Raid::CharacterStats* casterStats = nullptr,
                                const Raid::CharacterStats* targetStats = nullptr);
// The same for a definition's skill at its initial level.
std::string GetSkillDescription(const SkillDef& skill, bool styled, bool flag, bool flag2,
                                const Raid::CharacterStats* casterStats = nullptr,
                                const Raid::CharacterStats* targetStats = nullptr);

// The sprite tag of the keyword of the status effect kind's definition,
// tinted in the keyword's colour when asked; "" without a definition.
std::string GetKeywordSpriteTag(Raid::StatusEffectType kind, bool tinted);

}  // namespace GameUtils
