// The creation record of one skill card: everything a match needs to build a
// Raid::Skill at any level with any rune. Filled once from the game database
// and never changed; the skill factory copies it into each card.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/values/decimal.h"
#include "sim/records/enums.h"
#include "sim/records/passive_data.h"
#include "sim/records/skill_condition.h"
#include "sim/records/skill_stat_changes.h"
#include "sim/records/status_effect_data.h"

namespace Raid {

class SkillCreationData {
 public:
  // One mastery a level or a rune grants (also the rune record's entries).
  struct MasteryProgressData {
    friend bool operator==(const MasteryProgressData&, const MasteryProgressData&) = default;

    std::optional<std::string> m_MasteryDefId;
    int32_t m_Quality = 0;
    Decimal m_Chance;
    bool m_GrowsThroughQualityTiers = false;
    bool m_IgnoreIfUltimate = false;
  };

  // What reaching one level adds; a read entry without a list has none (null).
  struct LevelProgressData {
    friend bool operator==(const LevelProgressData&, const LevelProgressData&) = default;

    int32_t m_Level = 0;
    std::optional<std::vector<MasteryProgressData>> m_MasteryProgressDataList;
  };

  static constexpr int kDefaultLevelCount = 10;

  // Ten level entries with empty (not null) mastery lists; everything else
  // zero, false or null.
  SkillCreationData();

  friend bool operator==(const SkillCreationData&, const SkillCreationData&) = default;

  std::string m_Name;
  std::optional<std::string> m_SkillDefId;
  std::optional<std::string> m_HeroDefId;
  int32_t m_ManaCost = 0;
  int32_t m_UltimateCost = 0;
  std::optional<std::vector<std::optional<StatusEffectData>>> m_RaidStatusEffects;
  std::optional<std::vector<std::optional<SkillStatChanges>>> m_StatChanges;
  bool m_Melee = false;
  std::optional<SkillCondition> m_SkillCondition;
  bool m_IsPrimary = false;
  bool m_IsUltimate = false;
  int32_t m_TotalCooldownTurns = 0;
  int32_t m_CastTurns = 0;
  int32_t m_UsesPerRaid = 0;
  bool m_Instant = false;
  bool m_IgnoreStats = false;
  bool m_LoseShieldAfterSkill = false;
  bool m_IsPassive = false;
  std::optional<PassiveData> m_PassiveData;

  bool m_HasShield = false;
  bool m_HasSecondShield = false;
  Decimal m_Shield1;
  Decimal m_Shield2;
  int32_t m_HitsAmountShield1 = 0;
  int32_t m_HitsAmountShield2 = 0;
  TargetType m_TargetShield1 = TargetType::UNDEFINED;
  TargetType m_TargetShield2 = TargetType::UNDEFINED;
  MultiplierType m_MultiplierShield1 = MultiplierType::NONE;
  MultiplierType m_MultiplierShield2 = MultiplierType::NONE;
  Decimal m_MultiplierValueShield1;
  Decimal m_MultiplierValueShield2;

  bool m_HasSpecial = false;
  bool m_HasSecondSpecial = false;
  bool m_SpecialResolveAfterExpirations = false;
  bool m_SpecialResolveAfterExpirations2 = false;
  SpecialEffectType m_SpecialEffect = SpecialEffectType::UNDEFINED;
  SpecialEffectType m_SpecialEffect2 = SpecialEffectType::UNDEFINED;
  TargetType m_TargetSpecial = TargetType::UNDEFINED;
  TargetType m_TargetSpecial2 = TargetType::UNDEFINED;
  std::vector<StatusEffectData> m_PoolOfRandomStatus;
  std::vector<StatusEffectData> m_PoolOfRandomStatus2;
  int32_t m_NumberOfRandomStatusApplied = 0;
  int32_t m_NumberOfRandomStatusApplied2 = 0;
  float m_RandomStatusAmountMultiplier = 0;
  float m_RandomStatusAmountMultiplier2 = 0;
  StatusEffectFilter m_StatusEffectTypeSpecial = StatusEffectFilter::ANY;
  StatusEffectFilter m_StatusEffectTypeSpecial2 = StatusEffectFilter::ANY;
  StatusEffectType m_StatusEffectSpecial = StatusEffectType::UNDEFINED;
  StatusEffectType m_StatusEffectSpecial2 = StatusEffectType::UNDEFINED;
  int32_t m_AmountSpecial = 0;
  int32_t m_AmountSpecial2 = 0;

  bool m_HasDamage = false;
  bool m_HasSecondDamage = false;
  Decimal m_Damage1;
  Decimal m_Damage2;
  int32_t m_HitsAmountDamage1 = 0;
  int32_t m_HitsAmountDamage2 = 0;
  TargetType m_TargetDamage1 = TargetType::UNDEFINED;
  TargetType m_TargetDamage2 = TargetType::UNDEFINED;
  MultiplierType m_MultiplierDamage1 = MultiplierType::NONE;
  MultiplierType m_MultiplierDamage2 = MultiplierType::NONE;
  Decimal m_MultiplierValueDamage1;
  Decimal m_MultiplierValueDamage2;

  bool m_HasHeal = false;
  bool m_HasSecondHeal = false;
  Decimal m_Heal1;
  Decimal m_Heal2;
  bool m_FullHeal1 = false;
  bool m_FullHeal2 = false;
  int32_t m_HitsAmountHeal1 = 0;
  int32_t m_HitsAmountHeal2 = 0;
  TargetType m_TargetHeal1 = TargetType::UNDEFINED;
  TargetType m_TargetHeal2 = TargetType::UNDEFINED;
  MultiplierType m_MultiplierHeal1 = MultiplierType::NONE;
  MultiplierType m_MultiplierHeal2 = MultiplierType::NONE;
  Decimal m_MultiplierValueHeal1;
  Decimal m_MultiplierValueHeal2;

  bool m_IsTrueDamage1 = false;
  bool m_IsTrueDamage2 = false;
  bool m_HasFocus = false;
  bool m_HasExecute = false;
  bool m_KeepRandomConsistent = false;
  bool m_IgnoresShield = false;
  int32_t m_AdditionalCritChance = 0;
  int32_t m_AdditionalCritDamage = 0;
  RarityType m_Rarity = RarityType::STARTER;
  Element m_Element = Element::FIRE;
  // Entry i holds what level i + 1 adds; null for skills without levels.
  std::optional<std::vector<LevelProgressData>> m_LevelProgress;
};

}  // namespace Raid
