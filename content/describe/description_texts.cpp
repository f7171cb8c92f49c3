/*
 * Produces finished display strings by replacing bracketed placeholders in template texts. Mastery
 * texts are filled effect by effect; their status effects go through the placeholder formatter
 * here, and their conditions through a temporary skill handed to the skill text formatter. Skill
 * definitions are first converted to simulation skills, then take the same path as ready skills,
 * where a "##" prefix bypasses formatting. Nothing is stored between calls, but the results depend
 * on the global game data and description tables.
 */
#include "content/describe/description_texts.h"

#include <algorithm>
#include <string>

#include "content/convert/sim_data_converter.h"
#include "content/defs/mastery_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/condition_sentences.h"
#include "content/describe/description_colors.h"
#include "content/describe/description_tables.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_descriptions.h"
#include "content/describe/skill_descriptions.h"
#include "content/describe/text_replace.h"
#include "content/lookup/game_data_lookup.h"
#include "sim/combat/skill.h"
#include "sim/values/ordered_dictionary.h"
#include "sim/values/rounding.h"

namespace GameUtils {

namespace {

using DescriptionText::Concat;
using DescriptionText::ReplaceAll;

// Builds the exact token, for example "[1_qualityValue]" for the effect at index 1. Because the
// bracket stands directly before the number, effect 1 cannot match inside the token of effect 11.
std::string Placeholder(std::size_t n, std::string_view name) {
  return Concat({"[", std::to_string(n), "_", name, "]"});
}

// Returns a pointer so that the caller can test for an unknown id and leave the placeholder in
// place.
const StatusEffectDef* StatusEffectById(const std::string& id) { return GameData().FindStatusEffectById(id); }

// The sentence of a condition a mastery adds, formatted on a skill that
// has only that condition.
std::string ConditionText(const SkillConditionData& data, bool styled) {
  Raid::Skill skill;
  skill.m_SkillCondition = SimDataConverter::CreateSkillCondition(&data);
  // The conversion can yield no condition, or one without data, which is dereferenced below. The
  // empty result still replaces the placeholder, so the token disappears from the mastery text.
  if (!skill.m_SkillCondition.has_value() || !skill.m_SkillCondition->m_ConditionData) return {};
  std::string sentence = ConditionSentences::Active(skill).value_or(std::string());
  sentence =
      SkillDescriptions::ReplaceConditionPlaceholders(std::move(sentence), *skill.m_SkillCondition->m_ConditionData);
  // The tags are parsed only after the sentence and its modifier are joined, so that those of both
  // parts get formatted. The space is added even if one part is empty.
  const std::string text = sentence + " " + DescriptionTables::Skills().GetConditionModifierText(skill);
  // Default stats stand in for both stat arguments, so the condition text does not depend on the
  // mastery owner's stats.
  const Raid::CharacterStats none;
  return DescriptionTextBuilder::FormatSkillDescription({text, SkillDescriptions::ParseKeywords(text)}, &skill, none,
                                                        none, styled, false);
}

}  // namespace

std::string GetMasteryDescription(const MasteryDef& mastery, const Raid::CharacterStats* stats, int quality,
                                  bool styled, bool /*flag*/) {
  std::string text = mastery.m_RawMasteryDescription;
  // Clamping comes before the cast: quality 0 would otherwise give -1, which becomes a huge
  // unsigned index and fails every size check below.
  const std::size_t q = static_cast<std::size_t>(std::max(quality - 1, 0));
  // The value lists of an effect are checked one by one, so one effect can fill several kinds of
  // placeholder, and a list too short for this quality leaves its token in the text.
  for (std::size_t n = 0; n < mastery.m_MasteryEffects.size(); ++n) {
    const MasteryDef::MasteryEffect& effect = mastery.m_MasteryEffects[n];
    if (effect.m_QualityValues.size() > q) {
      float x = effect.m_QualityValues[q];
      // Only INCREASE_STAT values are scaled: damage by attack, heal and shield by support. Any
      // other value, or a call without stats, shows the plain entry.
      if (stats != nullptr && effect.m_TypeOfEffect == Raid::MasteryEffectType::INCREASE_STAT) {
        if (effect.m_StatModified == Raid::SkillValueType::DAMAGE) {
          x *= static_cast<float>(stats->m_Attack);
        } else if (effect.m_StatModified == Raid::SkillValueType::HEAL ||
                   effect.m_StatModified == Raid::SkillValueType::SHIELD) {
          x *= static_cast<float>(stats->m_Support);
        }
      }
      // The cast cuts the fraction off: 2.5 with attack 3 is 7.5 and shows as 7. Status effect
      // amounts are rounded instead and would show 8.
      ReplaceAll(text, Placeholder(n, "qualityValue"), std::to_string(static_cast<int64_t>(x)));
    }
    if (effect.m_TypeOfEffect == Raid::MasteryEffectType::APPLY_STATUS_EFFECT &&
        effect.m_QualityStatusEffectValues.size() > q) {
      const StatusEffectDataDef& entry = effect.m_QualityStatusEffectValues[q];
      if (const StatusEffectDef* definition = StatusEffectById(entry.m_StatusEffectDef)) {
        // The template comes from a skill whose only status effect is this
        // one, so its placeholders are those of a first status effect,
        // whichever effect of the mastery it is.
        ReplaceAll(text, Placeholder(n, "qualityStatusEffect"),
                   FormatStatusEffectPlaceholder(mastery.GetQualityStatusEffectText(effect, quality), *definition,
                                                 entry.m_Amount, entry.m_ChancePerHit, 1, stats, styled));
      }
    }
    if (effect.m_TypeOfEffect == Raid::MasteryEffectType::ADD_CONDITION && effect.m_QualityConditionValues.size() > q) {
      ReplaceAll(text, Placeholder(n, "qualityCondition"), ConditionText(effect.m_QualityConditionValues[q], styled));
    }
    if (effect.m_QualityStatChangesValues.size() > q) {
      const Raid::CharacterStats& changes = effect.m_QualityStatChangesValues[q];
      const struct {
        int32_t value;
        const char* name;
      } values[] = {{changes.m_CritChance, "qualityCrit"},
                    {changes.m_Attack, "qualityAttack"},
                    {changes.m_Support, "qualityHealing"},
                    {changes.m_Health, "qualityHealth"}};
      // A change of 0 counts as no change, so its token is not replaced by "0" but stays. Support
      // is addressed as "qualityHealing".
      for (const auto& value : values) {
        if (value.value != 0) ReplaceAll(text, Placeholder(n, value.name), std::to_string(value.value));
      }
    }
  }
  return text;
}

std::string FormatStatusEffectPlaceholder(std::string text, const StatusEffectDef& statusEffect, float amount,
                                          float chance, int n, const Raid::CharacterStats* stats, bool styled) {
  // An error text is handed back before any lookup, so its message reaches the reader unaltered.
  if (DescriptionText::Contains(text, "#error")) return text;
  const auto configuration = DescriptionTables::Keywords().GetKeywordConfiguration(statusEffect.m_KeywordIdentifier);
  const std::string opening =
      styled ? DescriptionTextBuilder::GetColorTag(DescriptionColors::HexOf(configuration->m_Color)) + "<b>" : "";
  const std::string closing = styled ? "</b></color>" : "";
  // The numbered tokens are reduced to the plain ones, so the two replacements at the end serve
  // both spellings. Tokens with another number stay: with n = 2, "[statusEffect1]" is untouched.
  ReplaceAll(text, "[statusEffect" + std::to_string(n) + "]", "[statusEffect]");
  ReplaceAll(text, "[statusEffectChance" + std::to_string(n) + "]", "[statusEffectChance]");
  std::string keyword = opening + configuration->m_ParsedKeyword;
  // Both conditions are needed: an effect without amounts shows its keyword alone even if the
  // caller passes a number.
  if (amount > 0.0f && statusEffect.m_HasAmount) {
    if (stats != nullptr) {
      if (statusEffect.m_ScalingStat == Raid::StatusEffectScalingStat::SUPPORT) {
        amount *= static_cast<float>(stats->m_Support);
      } else if (statusEffect.m_ScalingStat == Raid::StatusEffectScalingStat::ATTACK) {
        amount *= static_cast<float>(stats->m_Attack);
      }
    }
    keyword += " ";
    // Halves go to the even neighbour: 2.5 shows as 2, and 1.5 also as 2.
    keyword += std::to_string(Raid::RoundFloatToInt(amount));
  }
  // The closing tags follow the amount, so keyword and number share the colour and the bold.
  ReplaceAll(text, "[statusEffect]", keyword + closing);
  ReplaceAll(text, "[statusEffectChance]", DescriptionText::FloatText(chance));
  return text;
}

std::string GetSkillDescription(std::string_view rawDescription, const Raid::Skill& skill, bool styled, bool /*flag*/,
                                bool flag2, const Raid::CharacterStats* casterStats,
                                const Raid::CharacterStats* targetStats) {
  // `rawDescription` serves only to recognise a custom text, which is returned with its "##".
  // Otherwise its content is ignored and the description is looked up from the skill itself.
  if (rawDescription.size() > 1 && DescriptionText::StartsWith(rawDescription, "##")) {
    return DescriptionTextBuilder::PassThroughText(std::string(rawDescription));
  }
  const Raid::CharacterStats caster = casterStats != nullptr ? *casterStats : Raid::CharacterStats();
  const Raid::CharacterStats target = targetStats != nullptr ? *targetStats : Raid::CharacterStats();
  return DescriptionTextBuilder::FormatSkillDescription(
      DescriptionTables::Skills().GetKeywordedDescription(&skill, true), &skill, caster, target, styled, flag2);
}

std::string GetSkillDescription(const SkillDef& skill, bool styled, bool flag, bool flag2,
                                const Raid::CharacterStats* casterStats, const Raid::CharacterStats* targetStats) {
  // The "##" is put in front so that the other overload recognises the custom text. `raw` is a
  // local string that outlives the call below, which only views it.
  const std::string raw =
      skill.m_HasCustomDescription ? "##" + skill.m_SkillDescriptionWithIds : skill.m_RawSkillDescription;
  const Raid::SkillPtr converted = SimDataConverter::CreateSkill(skill);
  if (converted == nullptr) return "#error: Null description";
  return GetSkillDescription(raw, *converted, styled, flag, flag2, casterStats, targetStats);
}

std::string GetKeywordSpriteTag(Raid::StatusEffectType kind, bool tinted) {
  const StatusEffectDef* definition = GameData().GetStatusEffectDef(kind);
  if (definition == nullptr) return {};
  const auto configuration = DescriptionTables::Keywords().GetKeywordConfiguration(definition->m_KeywordIdentifier);
  // The tail shared by both forms, including the closing bracket of the sprite tag. The tinted
  // form needs the colour tag round it, since tint=1 makes the sprite take on the text colour.
  const std::string sprite = "name=\"" + configuration->m_AtlasName + "\">";
  if (!tinted) return "<sprite " + sprite;
  return DescriptionTextBuilder::GetColorTag(DescriptionColors::HexOf(configuration->m_Color)) + "<sprite tint=1 " +
         sprite + "</color>";
}

}  // namespace GameUtils
