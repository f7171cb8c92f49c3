// The numbers placeholders stand for, computed from a simulator skill with
// the simulator's own scaling, so that a card shows what a cast does.
#include <algorithm>
#include <optional>
#include <string>

#include "content/defs/status_effect_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/text_replace.h"
#include "content/lookup/game_data_lookup.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_amounts.h"
#include "sim/values/ordered_dictionary.h"
#include "sim/values/rounding.h"

using Raid::CharacterStats;
using Raid::CombatBlockKind;
using Raid::Decimal;
using Raid::MultiplierType;
using Raid::Skill;

namespace {

std::string IntText(int32_t value) { return std::to_string(value); }

// "[" + name + end, built by appending (a chain of + trips a false
// overlap warning of the compiler).
std::string TagOf(std::string_view name, std::string_view end) {
  // The closing bracket belongs to the end part: "damage" and "1]" give "[damage1]". The extra
  // byte reserved is for the opening bracket.
  std::string tag;
  tag.reserve(name.size() + end.size() + 1);
  tag += '[';
  tag += name;
  tag += end;
  return tag;
}
// Uses the simulator's rounding, so a card does not differ from a cast by a rounding rule.
std::string Rounded(Decimal value) { return IntText(Raid::RoundDecimalToInt(value)); }

// Looks for a minus anywhere in the text: "-5%" stays as it is, while "5%", "0%" and even an empty
// text get the plus sign in front.
std::string Signed(std::string text) {
  return DescriptionText::Contains(text, "-") ? text : std::string(DescriptionTextBuilder::m_PlusSign) + text;
}

// The caster's and target's stats for a calculation; a skill that ignores
// stats shows its plain amounts (caster's non-zero stats 1, target's 0,
// health kept).
struct StatCopies {
  CharacterStats caster;
  CharacterStats target;
};

// Works on clones, because SetNonZeroStats would otherwise change the stats the caller passed in
// and goes on using.
StatCopies CopiesFor(const Skill& skill, const CharacterStats& caster, const CharacterStats& target) {
  StatCopies copies{caster.Clone(), target.Clone()};
  if (skill.m_IgnoreStats) {
    copies.caster.SetNonZeroStats(Decimal(1), true);
    copies.target.SetNonZeroStats(Decimal(0), true);
  }
  return copies;
}

// A caster with 1 in every stat makes the calculation yield the amount per point of attack or
// support, which is what the multiplier tags show.
CharacterStats UnitStats() {
  CharacterStats unit;
  unit.SetAllStats(Decimal(1));
  return unit;
}

// Attack for damage, support for heal and shield.
Decimal Calculate(CombatBlockKind kind, const CharacterStats& caster, const CharacterStats& target, Decimal value,
                  MultiplierType type, Decimal bonus, bool trueDamage) {
  // The true damage flag matters to this branch alone; heal and shield drop it.
  if (kind == CombatBlockKind::DAMAGE)
    return Raid::CalculateAttackAmount(caster, target, value, type, bonus, trueDamage);
  return Raid::CalculateSupportAmount(caster, target, value, type, bonus);
}

// Multipliers are stored as fractions: 0.25 becomes "25%".
std::string PercentForm(Decimal value) { return IntText(Raid::RoundFloatToInt(value.ToFloat() * 100.0f)) + "%"; }

// Turns the optional into a pointer so that callers can test and use it in one step. It points
// into the skill and must not outlive it.
const Raid::SkillCondition* ConditionOf(const Skill& skill) {
  return skill.m_SkillCondition.has_value() ? &*skill.m_SkillCondition : nullptr;
}
const Raid::PassiveData* PassiveOf(const Skill& skill) {
  return skill.m_PassiveData.has_value() ? &*skill.m_PassiveData : nullptr;
}

// "[damage1]" ... "[multiplierDamage2]" and their heal and shield forms.
std::string FormatCombatValue(std::string_view tag, CombatBlockKind kind, std::string_view lower,
                              std::string_view upper, const Skill& skill, const CharacterStats& caster,
                              const CharacterStats& target) {
  // The family name comes in two spellings because it starts some tags and follows a prefix in
  // others: "[damage1]", but "[hitsDamage1]".
  const std::string low(lower);
  const std::string up(upper);
  // Tries the skill's first and second combat block. A tag numbered 3 matches neither and falls
  // through to the condition below.
  for (const bool second : {false, true}) {
    const std::string number = second ? "2]" : "1]";
    const auto block = Raid::CombatBlockAt(skill, kind, second);
    // A block without such a flag has a null pointer here and counts as ordinary damage.
    const bool trueDamage = block.m_TrueDamage != nullptr && *block.m_TrueDamage;
    if (tag == TagOf(low, number)) {
      const StatCopies s = CopiesFor(skill, caster, target);
      // The bonus comes from the same copies as the amount, so ignoring stats affects both. With
      // an ATTACK multiplier of 0.5 and an attack of 40 the bonus is 20; if the skill ignores
      // stats, attack becomes 1 and the bonus 0.5.
      const Decimal bonus = DescriptionTextBuilder::GetMultiplierBonus(block.m_Multiplier, block.m_MultiplierValue,
                                                                       &skill, s.caster, s.target);
      return Rounded(Calculate(kind, s.caster, s.target, block.m_Value, block.m_Multiplier, bonus, trueDamage));
    }
    // A single hit is not worth a number, so it gives an empty text; three hits give "3".
    if (tag == TagOf("hits" + up, number)) return block.m_HitsAmount > 1 ? IntText(block.m_HitsAmount) : std::string();
    if (tag == TagOf("multiplier" + up, number)) {
      // A multiplier reads either as a percentage or as an amount per point, depending on its type
      // and on whether the block has a base value.
      if (DescriptionTextBuilder::IsPercentMultiplier(block.m_Multiplier, block.m_Value.ToFloat())) {
        return PercentForm(block.m_MultiplierValue);
      }
      const StatCopies s = CopiesFor(skill, caster, target);
      // The multiplier value takes the place of the base value here, so it is passed with type
      // NONE and no bonus; otherwise it would count twice.
      return Rounded(
          Calculate(kind, UnitStats(), s.target, block.m_MultiplierValue, MultiplierType::NONE, Decimal(), false));
    }
  }
  // Without a condition the remaining tags have no source and become empty.
  const Raid::SkillCondition* condition = ConditionOf(skill);
  if (condition == nullptr) return {};
  if (tag == TagOf(low, "3]")) {
    const StatCopies s = CopiesFor(skill, caster, target);
    // The condition's extra amount has no multiplier of its own, so it is scaled by the stats
    // alone.
    return Rounded(Calculate(kind, s.caster, s.target, condition->m_ModifierAdditionalCombatValue, MultiplierType::NONE,
                             Decimal(), false));
  }
  if (tag == TagOf("hits" + up, "3]")) {
    return condition->m_ModifierHitsAmount > 1 ? IntText(condition->m_ModifierHitsAmount) : std::string();
  }
  // Also reached by "[multiplierDamage3]" and its heal and shield forms, as a condition has no
  // multiplier to show.
  return {};
}

// Status 1 and 2 are the skill's own, 3 the condition's, 4 the passive's.
const Raid::StatusEffectData* StatusOf(const Skill& skill, char number) {
  // The number is the tag's character, not an integer. The pointer returned refers into the skill,
  // and null means that the slot does not exist or is empty.
  switch (number) {
    case '1':
    case '2': {
      const std::size_t index = number == '1' ? 0 : 1;
      // Both checks are needed: the list may be absent or too short. For '2' it must hold at least
      // two entries, and even then the slot itself may be empty.
      if (!skill.m_RaidStatusEffects || skill.m_RaidStatusEffects->size() <= index) return nullptr;
      const auto& slot = (*skill.m_RaidStatusEffects)[index];
      return slot ? &*slot : nullptr;
    }
    case '3': {
      const Raid::SkillCondition* condition = ConditionOf(skill);
      return condition != nullptr && condition->m_ModifierStatusEffect ? &*condition->m_ModifierStatusEffect : nullptr;
    }
    case '4': {
      const Raid::PassiveData* passive = PassiveOf(skill);
      return passive != nullptr && passive->m_StatusEffect ? &*passive->m_StatusEffect : nullptr;
    }
    default:
      return nullptr;
  }
}

// The stat block a stat-increase tag names.
std::optional<CharacterStats> StatBlockOf(const Skill& skill, char number, const CharacterStats& caster,
                                          const CharacterStats& target) {
  // Returns a copy, because the multiplier bonus is added to the block and must not reach the
  // skill's own data.
  switch (number) {
    case '1':
    case '2': {
      const std::size_t index = number == '1' ? 0 : 1;
      if (!skill.m_StatChanges || skill.m_StatChanges->size() <= index) return std::nullopt;
      const auto& slot = (*skill.m_StatChanges)[index];
      if (!slot || !slot->m_BuffsAndDebuffs) return std::nullopt;
      CharacterStats block = *slot->m_BuffsAndDebuffs;
      // Zero stats stay zero, so the bonus strengthens what the block already changes: attack 5
      // and support 0 with a bonus of 3 become 8 and 0.
      block.AddToNonZeroStats(DescriptionTextBuilder::GetMultiplierBonus(slot->m_Multiplier, slot->m_MultiplierValue,
                                                                         &skill, caster, target));
      return block;
    }
    case '3': {
      // Condition and passive blocks are returned as stored, with no multiplier bonus added.
      const Raid::SkillCondition* condition = ConditionOf(skill);
      if (condition == nullptr || !condition->m_ModifierStatChanges) return std::nullopt;
      return condition->m_ModifierStatChanges->m_BuffsAndDebuffs;
    }
    case '4': {
      const Raid::PassiveData* passive = PassiveOf(skill);
      if (passive == nullptr || !passive->m_StatChanges) return std::nullopt;
      return passive->m_StatChanges->m_BuffsAndDebuffs;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

// This and the two functions below differ just in the block kind and the spelling of the family. A
// tag of another family gives an empty text, not the tag itself.
std::string DescriptionTextBuilder::FormatHealValue(std::string_view tag, const Skill& skill,
                                                    const CharacterStats& caster, const CharacterStats& target) {
  return FormatCombatValue(tag, CombatBlockKind::HEAL, "heal", "Heal", skill, caster, target);
}

std::string DescriptionTextBuilder::FormatDamageValue(std::string_view tag, const Skill& skill,
                                                      const CharacterStats& caster, const CharacterStats& target) {
  return FormatCombatValue(tag, CombatBlockKind::DAMAGE, "damage", "Damage", skill, caster, target);
}

std::string DescriptionTextBuilder::FormatShieldValue(std::string_view tag, const Skill& skill,
                                                      const CharacterStats& caster, const CharacterStats& target) {
  return FormatCombatValue(tag, CombatBlockKind::SHIELD, "shield", "Shield", skill, caster, target);
}

// A tag that is not handled comes back unchanged and stays visible in the text. This includes the
// two tags numbered 3 when the skill has no condition.
std::string DescriptionTextBuilder::FormatSpecialValue(std::string_view tag, const Skill& skill) {
  // Just this effect type counts its amount in percent; for the others the suffix is empty. Each
  // of the two amounts is judged by its own effect.
  const auto percentFor = [](Raid::SpecialEffectType type) {
    return type == Raid::SpecialEffectType::INCREASE_STATUS_AMOUNT ? "%" : "";
  };
  if (tag == "[specialAmount]") return IntText(skill.m_AmountSpecial) + percentFor(skill.m_SpecialEffect);
  if (tag == "[specialAmount2]") return IntText(skill.m_AmountSpecial2) + percentFor(skill.m_SpecialEffect2);
  if (tag == "[numberOfStatus1]") return IntText(skill.m_NumberOfRandomStatusApplied);
  if (tag == "[numberOfStatus2]") return IntText(skill.m_NumberOfRandomStatusApplied2);
  if (const Raid::SkillCondition* condition = ConditionOf(skill)) {
    // Not rounded, so a fraction in the condition's value remains visible.
    if (tag == "[specialAmount3]") return condition->m_ModifierAdditionalCombatValue.ToString();
    if (tag == "[numberOfStatus3]") return IntText(condition->m_NumberOfRandomStatusApplied);
  }
  return std::string(tag);
}

std::string DescriptionTextBuilder::FormatMiscValue(std::string_view tag, MiscKeywordType kind, const Skill& skill) {
  // Shared by crit chance and crit damage. Number 3 reads the condition and 4 the passive, both
  // ending in "%"; any other form shows the skill's own value without a suffix.
  const auto crit = [&](std::string_view name, int32_t own) {
    if (tag == TagOf(name, "3]")) {
      const Raid::SkillCondition* condition = ConditionOf(skill);
      // Spelled out as a string because the lambda's return type is deduced, and a bare pair of
      // braces would not compile.
      if (condition == nullptr) return std::string();
      return Signed(IntText(Raid::RoundFloatToInt(condition->m_ModifierCombatExtraValue.ToFloat())) + "%");
    }
    if (tag == TagOf(name, "4]")) {
      const Raid::PassiveData* passive = PassiveOf(skill);
      if (passive == nullptr) return std::string();
      return Signed(IntText(Raid::RoundFloatToInt(passive->m_ValueChange.ToFloat())) + "%");
    }
    return Signed(IntText(own));
  };
  switch (kind) {
    case MiscKeywordType::CAST:
      return IntText(skill.m_CastTurns);
    case MiscKeywordType::ULTIMATE:
      return IntText(skill.m_UsesPerRaid);
    case MiscKeywordType::SKILL_CRIT_CHANCE:
      return crit("skillCritChance", skill.m_AdditionalCritChance);
    case MiscKeywordType::SKILL_CRIT_DAMAGE:
      return crit("skillCritDamage", skill.m_AdditionalCritDamage);
    // These keywords have no number to fill in, so they give an empty text. Listing them without a
    // default lets the compiler point out a kind added later.
    case MiscKeywordType::FOCUS:
    case MiscKeywordType::PIERCE:
    case MiscKeywordType::MELEE:
    case MiscKeywordType::EXECUTE:
      break;
  }
  return {};
}

// Handles two groups of tags: "[multiplierStats1]" and "[multiplierStats2]", which show a stored
// multiplier, and the increase tags, which show one stat of the block that their last character
// selects.
std::string DescriptionTextBuilder::FormatStatIncreaseValue(std::string_view tag, const Skill& skill,
                                                            const CharacterStats& caster,
                                                            const CharacterStats& target) {
  const char number = DescriptionText::LastTagCharacter(tag);
  for (const char stat : {'1', '2'}) {
    if (tag != TagOf("multiplierStats", std::string(1, stat) + "]")) continue;
    const std::size_t index = stat == '1' ? 0 : 1;
    // The order of the tests matters: the list must exist and be long enough before its slot is
    // read.
    if (!skill.m_StatChanges || skill.m_StatChanges->size() <= index || !(*skill.m_StatChanges)[index]) return {};
    return Signed((*skill.m_StatChanges)[index]->m_MultiplierValue.ToString());
  }
  // With no usable number the text is the bare plus sign. A known tag whose block is absent
  // differs: it gives an empty text.
  if (number < '1' || number > '4') return Signed({});
  const std::string suffix = std::string(1, number) + "]";
  // The pointer to member lets one loop read a different stat for each family. Heal and shield
  // both read support, and health is the one shown as points, not percent.
  struct Family {
    const char* name;
    int32_t CharacterStats::*stat;
    bool percent;
  };
  static constexpr Family kFamilies[] = {
      {"damageIncrease", &CharacterStats::m_Attack, true},
      {"healIncrease", &CharacterStats::m_Support, true},
      {"shieldIncrease", &CharacterStats::m_Support, true},
      {"healthIncrease", &CharacterStats::m_Health, false},
      {"critIncrease", &CharacterStats::m_CritChance, true},
      {"critDamageIncrease", &CharacterStats::m_CritDamage, true},
  };
  for (const Family& family : kFamilies) {
    if (tag != TagOf(family.name, suffix)) continue;
    const std::optional<CharacterStats> block = StatBlockOf(skill, number, caster, target);
    if (!block) return {};
    // An attack change of 15 gives the plus sign and "15%", a change of -15 gives "-15%".
    return Signed(IntText((*block).*family.stat) + (family.percent ? "%" : ""));
  }
  return Signed({});
}

std::string DescriptionTextBuilder::FormatImproveValue(std::string_view tag, const Skill& skill,
                                                       const CharacterStats& caster, const CharacterStats& target) {
  // The last character decides the source: '3' means the condition, anything else the passive.
  const bool fromCondition = DescriptionText::LastTagCharacter(tag) == '3';
  Decimal extra;
  Raid::ConditionType condition = Raid::ConditionType::NONE;
  if (fromCondition) {
    const Raid::SkillCondition* source = ConditionOf(skill);
    if (source == nullptr) return {};
    extra = source->m_ModifierCombatExtraValue;
    // Without condition data the type stays NONE, which counts as additive.
    if (source->m_ConditionData) condition = source->m_ConditionData->m_Condition;
  } else {
    const Raid::PassiveData* source = PassiveOf(skill);
    if (source == nullptr) return {};
    extra = source->m_ValueChange;
    if (source->m_ConditionData) condition = source->m_ConditionData->m_Condition;
  }
  const bool additive = IsAdditiveCondition(condition);
  // Computes the improved amount from the skill's first block. With a base of 10 and an extra of
  // 5, an additive condition calculates with 15 and keeps the block's multiplier and true damage;
  // otherwise the 5 replaces the 10, with type NONE, but the multiplier bonus still goes in.
  const auto combat = [&](CombatBlockKind kind) {
    const StatCopies s = CopiesFor(skill, caster, target);
    const auto block = Raid::CombatBlockAt(skill, kind, false);
    const Decimal bonus = GetMultiplierBonus(block.m_Multiplier, block.m_MultiplierValue, &skill, s.caster, s.target);
    if (!additive) return Rounded(Calculate(kind, s.caster, s.target, extra, MultiplierType::NONE, bonus, false));
    const bool trueDamage = block.m_TrueDamage != nullptr && *block.m_TrueDamage;
    return Rounded(Calculate(kind, s.caster, s.target, block.m_Value + extra, block.m_Multiplier, bonus, trueDamage));
  };
  // The passive's tags may leave the number out: "[damageImprove]" and "[damageImprove4]" mean the
  // same, while the condition's need the 3.
  const auto is = [&](std::string_view family) {
    return fromCondition ? tag == TagOf(family, "3]") : (tag == TagOf(family, "]") || tag == TagOf(family, "4]"));
  };
  if (is("damageImprove")) return combat(CombatBlockKind::DAMAGE);
  if (is("healImprove")) return combat(CombatBlockKind::HEAL);
  if (is("shieldImprove")) return combat(CombatBlockKind::SHIELD);
  // An amount of 2 with an extra of 1 shows 3 when the condition is additive and 1 when it
  // replaces the amount.
  if (tag == "[specialImprove3]") return Rounded(additive ? Decimal(skill.m_AmountSpecial) + extra : extra);
  if (tag == "[numberOfStatusImprove3]") {
    return Rounded(additive ? Decimal(skill.m_NumberOfRandomStatusApplied) + extra : extra);
  }
  return {};
}

std::string DescriptionTextBuilder::FormatStatusEffectValue(std::string_view tag, const Skill& skill,
                                                            const CharacterStats& caster,
                                                            const CharacterStats& target) {
  const char number = DescriptionText::LastTagCharacter(tag);
  // Scales a clone, so the skill's pool keeps its amounts however often the text is built. An
  // amount of 4 with a factor of 3 enters the status calculation as 12.
  const auto pooled = [&](const std::vector<Raid::StatusEffectData>* pool, Decimal factor) {
    const int index = number - '1';
    // '1' is index 0. A character below '1' gives a negative index and a letter a large one, so a
    // tag without a proper number ends here as an empty text.
    if (pool == nullptr || index < 0 || static_cast<std::size_t>(index) >= pool->size()) return std::string();
    Raid::StatusEffectData copy = (*pool)[static_cast<std::size_t>(index)].Clone();
    copy.m_Amount = copy.m_Amount * factor;
    return IntText(GetStatusAmount(copy, caster, target, skill.m_IgnoreStats)) + GetStatusPercentSuffix(copy);
  };
  // Must be tested before the shorter prefix below, which these tags also start with; the other
  // way round they would read the skill's pool in place of the condition's.
  if (DescriptionText::StartsWith(tag, "[randomStatusAmountCondition")) {
    const Raid::SkillCondition* condition = ConditionOf(skill);
    if (condition == nullptr || !condition->m_PoolOfRandomStatus) return {};
    return pooled(&*condition->m_PoolOfRandomStatus, condition->m_ModifierAdditionalCombatValue);
  }
  if (DescriptionText::StartsWith(tag, "[randomStatusAmount")) {
    // The skill's special amount is the factor here, where the condition's pool uses its
    // additional combat value.
    return pooled(&skill.m_PoolOfRandomStatus, Decimal(skill.m_AmountSpecial));
  }
  // The limit starts here because pool tags, handled above, may count further than four.
  if (number < '1' || number > '4') return {};
  const std::string suffix = std::string(1, number) + "]";
  const Raid::StatusEffectData* status = StatusOf(skill, number);
  if (status == nullptr) return {};
  if (tag == TagOf("statusEffectAmount", suffix)) {
    return FormatHighlightedStatusAmount(*status, caster, target, skill.m_IgnoreStats);
  }
  // Unlike the hits of a combat block, a single hit is shown as "1".
  if (tag == TagOf("statusEffectHits", suffix)) return IntText(status->m_HitsAmount);
  if (tag == TagOf("statusEffectChance", suffix)) return status->m_ChancePerHit.ToString() + "%";
  if (tag == TagOf("multiplierStatusAmount", suffix)) return FormatStatusMultiplierValue(*status, target);
  return {};
}

int32_t DescriptionTextBuilder::GetStatusAmount(const Raid::StatusEffectData& status, const CharacterStats& caster,
                                                const CharacterStats& target, bool ignoreStats) {
  // A status without effect data scales with nothing and takes the default case below.
  const auto scaling =
      status.m_StatusEffect ? status.m_StatusEffect->m_ScalingStat : Raid::StatusEffectScalingStat::NONE;
  Decimal amount = status.m_Amount;
  switch (scaling) {
    case Raid::StatusEffectScalingStat::SUPPORT:
      // When stats are ignored a scaling status keeps its plain amount; it does not fall back to
      // the multiplier value as the default case does.
      if (!ignoreStats) {
        amount = Raid::CalculateSupportAmount(caster, target, status.m_Amount, status.m_Multiplier,
                                              status.m_MultiplierValue * Decimal(caster.m_Support));
      }
      break;
    case Raid::StatusEffectScalingStat::ATTACK:
      if (!ignoreStats) {
        amount = Raid::CalculateAttackAmount(caster, target, status.m_Amount, status.m_Multiplier,
                                             status.m_MultiplierValue * Decimal(caster.m_Attack), false);
      }
      break;
    default:
      // A status that has just a multiplier would otherwise start from 0, so the multiplier value
      // serves as the amount.
      if (status.m_Amount == Decimal() && status.m_MultiplierValue > Decimal()) amount = status.m_MultiplierValue;
      break;
  }
  float shown = amount.ToFloat();
  if (status.m_Multiplier != MultiplierType::NONE) {
    // There is no skill at this point, so a GROWING multiplier adds nothing.
    shown += GetMultiplierBonus(status.m_Multiplier, status.m_MultiplierValue, nullptr, caster, target).ToFloat();
  }
  // A negative result shows as 0, so callers can treat 0 as nothing to show.
  return Raid::RoundFloatToInt(std::max(shown, 0.0f));
}

// The plain form: it lets stats count, adds no colour and writes a zero as "0", where the
// highlighted form below gives an empty text.
std::string DescriptionTextBuilder::FormatStatusAmount(const Raid::StatusEffectData& status,
                                                       const CharacterStats& caster, const CharacterStats& target) {
  return IntText(GetStatusAmount(status, caster, target, false)) + GetStatusPercentSuffix(status);
}

std::string DescriptionTextBuilder::FormatHighlightedStatusAmount(const Raid::StatusEffectData& status,
                                                                  const CharacterStats& caster,
                                                                  const CharacterStats& target, bool ignoreStats) {
  const int32_t amount = GetStatusAmount(status, caster, target, ignoreStats);
  if (amount == 0) return {};
  // A status without effect data is coloured like one that is not a buff.
  const bool isBuff = status.m_StatusEffect && status.m_StatusEffect->m_IsBuff;
  // The percent sign is placed before the closing tag, so it takes the colour of the number.
  return GetHighlightColorTag(isBuff) + IntText(amount) + GetStatusPercentSuffix(status) + std::string(m_ColorClose);
}

std::string DescriptionTextBuilder::FormatStatusMultiplierValue(const Raid::StatusEffectData& status,
                                                                const CharacterStats& target) {
  // The status's own base amount decides here: ATTACK with an amount of 0 and a value of 0.5 gives
  // "50%", while an amount of 10 leads to the amount per point below.
  if (IsPercentMultiplier(status.m_Multiplier, status.m_Amount.ToFloat())) return PercentForm(status.m_MultiplierValue);
  const auto scaling =
      status.m_StatusEffect ? status.m_StatusEffect->m_ScalingStat : Raid::StatusEffectScalingStat::NONE;
  switch (scaling) {
    // As with the combat multipliers, a caster with 1 in every stat turns the multiplier into an
    // amount per point. A status that scales with neither stat just has its value rounded.
    case Raid::StatusEffectScalingStat::SUPPORT:
      return Rounded(
          Raid::CalculateSupportAmount(UnitStats(), target, status.m_MultiplierValue, MultiplierType::NONE, Decimal()));
    case Raid::StatusEffectScalingStat::ATTACK:
      return Rounded(Raid::CalculateAttackAmount(UnitStats(), target, status.m_MultiplierValue, MultiplierType::NONE,
                                                 Decimal(), false));
    default:
      return Rounded(status.m_MultiplierValue);
  }
}

std::string DescriptionTextBuilder::GetStatusPercentSuffix(const Raid::StatusEffectData& status) {
  if (!status.m_Id) return {};
  // Searches the definitions by id, and the first hit decides. An unknown id, like a missing one,
  // gives no suffix.
  for (const StatusEffectDef* definition : GameUtils::GameData().GetAllStatusEffects()) {
    if (definition->m_Id != *status.m_Id) continue;
    return definition->m_HasAmount && definition->m_AmountIsPercentage ? "%" : "";
  }
  return {};
}

// The part of an amount that depends on the multiplier. Types not listed contribute 0.
Decimal DescriptionTextBuilder::GetMultiplierBonus(MultiplierType type, Decimal value, const Skill* skill,
                                                   const CharacterStats& caster, const CharacterStats& target) {
  switch (type) {
    case MultiplierType::ATTACK:
      return value * Decimal(caster.m_Attack);
    case MultiplierType::SUPPORT:
      return value * Decimal(caster.m_Support);
    case MultiplierType::GROWING:
      // Grows with each turn the skill was not played: a value of 2 after three such turns gives
      // 6. Callers that have no skill pass null and get 0.
      return skill != nullptr ? value * Decimal(skill->m_TurnsUnplayed) : Decimal();
    case MultiplierType::MAX_HEALTH:
      // Counts both fighters' health: 100 and 50 with a value of 2 give 300. Each side is widened
      // first, because the sum of two 32-bit values may overflow.
      return value * Decimal(static_cast<int64_t>(caster.m_Health) + static_cast<int64_t>(target.m_Health));
    default:
      return Decimal();
  }
}

// Decides how a multiplier is written. The first group is a percentage whatever the base; the
// second is one just when there is no base amount, since a base with an addition reads better as
// points than as a share of a stat.
bool DescriptionTextBuilder::IsPercentMultiplier(MultiplierType type, float baseAmount) {
  switch (type) {
    case MultiplierType::AMOUNT_OF_BOMBS_TARGET:
    case MultiplierType::CASTER_CURRENT_HEALTH_PERCENTAGE:
    case MultiplierType::CASTER_MISSING_HEALTH_PERCENTAGE:
    case MultiplierType::TARGET_MISSING_HEALTH_PERCENTAGE:
    case MultiplierType::TARGET_CURRENT_HEALTH_PERCENTAGE:
    case MultiplierType::AMOUNT_OF_POISON_TARGET:
      return true;
    case MultiplierType::ATTACK:
    case MultiplierType::SUPPORT:
    case MultiplierType::MAX_HEALTH:
    case MultiplierType::SHIELD:
    case MultiplierType::TARGET_MISSING_HEALTH:
    case MultiplierType::TARGET_MAX_HEALTH:
    case MultiplierType::CASTER_MISSING_HEALTH:
    case MultiplierType::CASTER_CURRENT_HEALTH:
      return baseAmount == 0.0f;
    default:
      return false;
  }
}

// Tells FormatImproveValue whether a condition's extra value is added to the skill's own or shown
// in its place. The two conditions named here replace it; any other, NONE included, adds.
bool DescriptionTextBuilder::IsAdditiveCondition(Raid::ConditionType condition) {
  return condition != Raid::ConditionType::FULL_MANA_MELT && condition != Raid::ConditionType::FULL_PREVIOUS_SKILL_COST;
}
