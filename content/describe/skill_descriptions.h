// `SkillDescriptions`: the skill description templates and the builder of a
// skill's raw, keyworded description. A skill without a hand-written text
// gets the text of the first template whose key (the shape of its effects)
// equals the skill's; the builder then fills in the status-effect, random
// pool, character, condition and passive parts and puts the property
// sentences in front. Numbers stay placeholders ("[damage1]"); the text
// builder computes them. Template i takes its text from "SKILLDESC/TID_SD" +
// i, so the list order is part of the texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/describe/keyword_list.h"
#include "content/describe/stat_change_direction.h"
#include "sim/records/enums.h"

namespace Raid {
class Skill;
class StatusEffectData;
}  // namespace Raid

class SkillDescriptions {
 public:
  using StatChangeDirection = ::StatChangeDirection;

  // One template: its text and the key fields (every field but the text and
  // m_IgnoreMissingKeywords) that a skill must equal to take it.
  class SkillDescriptionTemplateClass {
   public:
    std::string m_Description;

    // Shield.
    bool m_Shield1Enabled = false;
    bool m_Shield1MultipleHits = false;
    Raid::TargetType m_Shield1Target = Raid::TargetType::UNDEFINED;
    Raid::MultiplierType m_Shield1Multiplier = Raid::MultiplierType::NONE;
    bool m_Shield1IgnoreDefense = false;
    bool m_Shield2Enabled = false;
    bool m_Shield2MultipleHits = false;
    Raid::TargetType m_Shield2Target = Raid::TargetType::UNDEFINED;
    Raid::MultiplierType m_Shield2Multiplier = Raid::MultiplierType::NONE;
    bool m_Shield2IgnoreDefense = false;

    // Special.
    bool m_SpecialEnabled = false;
    Raid::SpecialEffectType m_SpecialType = Raid::SpecialEffectType::UNDEFINED;
    bool m_SpecialAll = false;
    Raid::TargetType m_SpecialTarget = Raid::TargetType::UNDEFINED;
    bool m_SpecialResolveAfterExpirations = false;
    Raid::StatusEffectFilter m_StatusEffectTypeSpecial = Raid::StatusEffectFilter::ANY;
    Raid::StatusEffectType m_StatusEffectSpecial = Raid::StatusEffectType::UNDEFINED;
    bool m_RandomPoolIsSmall = false;
    bool m_RandomAmountIsOne = false;
    bool m_Special2Enabled = false;
    Raid::SpecialEffectType m_Special2Type = Raid::SpecialEffectType::UNDEFINED;
    bool m_Special2All = false;
    Raid::TargetType m_Special2Target = Raid::TargetType::UNDEFINED;
    bool m_Special2ResolveAfterExpirations = false;
    Raid::StatusEffectFilter m_StatusEffectTypeSpecial2 = Raid::StatusEffectFilter::ANY;
    Raid::StatusEffectType m_StatusEffectSpecial2 = Raid::StatusEffectType::UNDEFINED;
    bool m_RandomPoolIsSmall2 = false;
    bool m_RandomAmountIsOne2 = false;

    // Damage.
    bool m_Damage1Enabled = false;
    bool m_Damage1MultipleHits = false;
    Raid::TargetType m_Damage1Target = Raid::TargetType::UNDEFINED;
    Raid::MultiplierType m_Damage1Multiplier = Raid::MultiplierType::NONE;
    bool m_Damage1IsTrueDamage = false;
    bool m_Damage1IgnoreAttack = false;
    bool m_Damage2Enabled = false;
    bool m_Damage2MultipleHits = false;
    Raid::TargetType m_Damage2Target = Raid::TargetType::UNDEFINED;
    Raid::MultiplierType m_Damage2Multiplier = Raid::MultiplierType::NONE;
    bool m_Damage2IsTrueDamage = false;
    bool m_Damage2IgnoreAttack = false;

    // Heal.
    bool m_Heal1Enabled = false;
    bool m_Heal1MultipleHits = false;
    Raid::TargetType m_Heal1Target = Raid::TargetType::UNDEFINED;
    bool m_Heal1FullHeal = false;
    Raid::MultiplierType m_Heal1Multiplier = Raid::MultiplierType::NONE;
    bool m_Heal1IgnoreHealing = false;
    bool m_Heal2Enabled = false;
    bool m_Heal2MultipleHits = false;
    Raid::TargetType m_Heal2Target = Raid::TargetType::UNDEFINED;
    bool m_Heal2FullHeal = false;
    Raid::MultiplierType m_Heal2Multiplier = Raid::MultiplierType::NONE;
    bool m_Heal2IgnoreHealing = false;

    // Buffs.
    bool m_Stats1Enabled = false;
    Raid::Expiration m_Stats1Expiration = Raid::Expiration::NEVER;
    Raid::TargetType m_Stats1Target = Raid::TargetType::UNDEFINED;
    Raid::MultiplierType m_Stats1Multiplier = Raid::MultiplierType::NONE;
    StatChangeDirection m_Stats1Health = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Damage = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Support = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Speed = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Defense = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1Crit = StatChangeDirection::NONE;
    StatChangeDirection m_Stats1CritDamage = StatChangeDirection::NONE;
    bool m_Stats2Enabled = false;
    Raid::Expiration m_Stats2Expiration = Raid::Expiration::NEVER;
    Raid::TargetType m_Stats2Target = Raid::TargetType::UNDEFINED;
    Raid::MultiplierType m_Stats2Multiplier = Raid::MultiplierType::NONE;
    StatChangeDirection m_Stats2Health = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Damage = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Support = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Speed = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Defense = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2Crit = StatChangeDirection::NONE;
    StatChangeDirection m_Stats2CritDamage = StatChangeDirection::NONE;

    // Status.
    bool m_HasStatusEffect = false;
    bool m_IsGuaranteed1 = false;
    bool m_IsFast1 = false;
    bool m_HasChance1 = false;
    Raid::TargetType m_StatusEffectTarget1 = Raid::TargetType::UNDEFINED;
    bool m_MultipleHitsAmount1 = false;
    Raid::MultiplierType m_Status1Multiplier = Raid::MultiplierType::NONE;
    bool m_HasSecondStatusEffect = false;
    bool m_StatusEffect2Matches = false;
    bool m_IsGuaranteed2 = false;
    bool m_IsFast2 = false;
    bool m_HasChance2 = false;
    Raid::TargetType m_StatusEffectTarget2 = Raid::TargetType::UNDEFINED;
    bool m_MultipleHitsAmount2 = false;
    Raid::MultiplierType m_Status2Multiplier = Raid::MultiplierType::NONE;

    // Designers' editor flag; not part of the key, nothing reads it.
    bool m_IgnoreMissingKeywords = false;

    // Misc.
    bool m_IsInstakill = false;
    bool m_LosesShield = false;
    bool m_KeepRandomConsistent = false;
    bool m_IsFullManaMelt = false;
    bool m_ImprovesDamage = false;
    bool m_ImprovesHeal = false;
    bool m_ImprovesShield = false;
    bool m_ImprovesCritChance = false;
    bool m_ImprovesCritDamage = false;
    bool m_ImprovesSpecialAmount = false;
    bool m_ImprovesNumberOfRandomStatus = false;
    bool m_NumberOfRandomStatusIsAll = false;
    bool m_NumberOfRandomStatusIsBoth = false;
    bool m_GivesFocus = false;
    bool m_GivesPierce = false;
  };

  static constexpr std::string_view m_TidTag = "SKILLDESC/TID_SD";

  std::vector<SkillDescriptionTemplateClass> m_Descriptions;

  // Template i's text becomes the translation of m_TidTag + i (missing: "").
  void LoadTranslations();

  // The raw description of a skill and its tags. A null skill or one without
  // definition id gives ("null skill", []); so does a placeholder whose data
  // the skill lacks (after one error line); nothing to describe gives
  // ("Doesn't do anything", []). skipPassiveTrigger leaves out a passive
  // skill's trigger sentence.
  KeywordedDescription GetKeywordedDescription(const Raid::Skill* skill, bool skipPassiveTrigger) const;
  // The matching template's text; "" for a skill without any effect.
  std::string GetDescriptionTemplateText(const Raid::Skill& skill) const;
  // The condition and modifier sentences of an active conditional skill,
  // condition placeholders filled; null for a passive skill or one without
  // condition.
  std::optional<std::string> GetConditionDescription(const Raid::Skill& skill) const;
  // The tags of a text, each once, in order of first appearance.
  static KeywordList ParseKeywords(std::string_view text);

  // Building blocks.
  static SkillDescriptionTemplateClass CreateSkillTemplate(const Raid::Skill& skill);
  static SkillDescriptionTemplateClass CreateConditionModifierTemplate(const Raid::Skill& skill);
  static bool AreTemplatesEqual(const SkillDescriptionTemplateClass& a, const SkillDescriptionTemplateClass& b);
  std::string GetMatchingTemplateText(const SkillDescriptionTemplateClass& key) const;
  std::string GetConditionModifierTemplateText(const Raid::Skill& skill) const;
  std::string GetConditionModifierText(const Raid::Skill& skill) const;
  std::string AppendConditionModifierText(const Raid::Skill& skill, const std::string& conditionText) const;
  // The condition placeholders of a condition sentence filled in.
  static std::string ReplaceConditionPlaceholders(std::string text, const Raid::Skill& skill);

  // Editor support.
  int GetTemplateIndex(const SkillDescriptionTemplateClass& key) const;
  int GetTemplateIndex(const Raid::Skill& skill) const;
  static std::string GetDuplicateTemplateMessage(const SkillDescriptionTemplateClass& key, int first, int second);
};

CONTENT_JSON_DECLARE(SkillDescriptions::SkillDescriptionTemplateClass)
CONTENT_JSON_DECLARE(SkillDescriptions)
