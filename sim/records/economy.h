// The game database's economy and collection records: prices, rarities,
// emotes, avatars, runes, masteries, quests and hero variant summaries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/loot.h"
#include "sim/records/skill_condition.h"
#include "sim/records/skill_creation_data.h"
#include "sim/records/skill_effects.h"
#include "sim/records/status_effect_data.h"
#include "sim/values/decimal.h"

namespace Raid {

// Prices under one id, held as float, unlike the whole-number prices of Rarity below.
class Cost {
 public:
  Cost() = default;
  // Explicit, so that a bare id does not turn into a Cost by conversion. The prices stay 0.
  explicit Cost(std::optional<std::string> id) : m_Id(std::move(id)) {}

  // Floats are compared exactly, with no tolerance.
  friend bool operator==(const Cost&, const Cost&) = default;

  // An absent id and an empty text are different values and compare unequal, here and in the other
  // optional texts below.
  std::optional<std::string> m_Id;
  float m_SoftCurrency = 0;
  float m_HardCurrency = 0;
  float m_Money = 0;
  float m_UsdTolk = 0;
};

// What the game states per rarity: prices, level steps and amounts by rating. It is plain data;
// only CostPerUnit has a method beyond comparison.
class Rarity {
 public:
  // One step of a level table, shared by the three tables of Rarity.
  struct LevelCosts {
    friend bool operator==(const LevelCosts&, const LevelCosts&) = default;
    int32_t m_Amount = 0;
    int32_t m_SoftCost = 0;
    int32_t m_ExpGained = 0;
  };

  // The order of these entries counts when two lists are compared.
  struct AmountPerELO {
    friend bool operator==(const AmountPerELO&, const AmountPerELO&) = default;
    int32_t m_MinELO = 0;
    int32_t m_Amount = 0;
  };

  // A price in two currencies. A price of 0 is a real price, so callers must tell it from the -1
  // of GetCost before they add or multiply.
  struct CostPerUnit {
    // HARD and SOFT prices; -1 for every other currency.
    int32_t GetCost(CurrencyType currency) const;

    friend bool operator==(const CostPerUnit&, const CostPerUnit&) = default;
    int32_t m_SoftCurrency = 0;
    int32_t m_HardCurrency = 0;
  };

  // Holds the numbers only; no reroll price is worked out here.
  struct MasteryRerollData {
    friend bool operator==(const MasteryRerollData&, const MasteryRerollData&) = default;
    int32_t m_InitialCost = 0;
    int32_t m_ExtraCostPerReroll = 0;
    int32_t m_MaxTotalCost = 0;
  };

  // The defaulted comparison goes down into the nested records and lists, so a new member's type
  // needs its own operator==, or this one is deleted.
  friend bool operator==(const Rarity&, const Rarity&) = default;

  RarityType m_Rarity = RarityType::STARTER;
  int32_t m_MinSoftCurrency = 0;
  int32_t m_MinSoftCurrencyShop = 0;
  int32_t m_MinHardCurrencyShop = 0;
  int32_t m_MinHeroOrbCurrencyShop = 0;
  int32_t m_SoftCurrency = 0;
  int32_t m_HardCurrency = 0;
  int32_t m_PerkRaidCost = 0;
  int32_t m_AspectFragments = 0;
  int32_t m_SkillCopies = 0;
  // Also the base of the index into m_LevelProgression: with an initial level of 3, the step from
  // level 5 is entry 2. A level below it has no entry.
  int32_t m_InitialLevel = 0;
  int32_t m_MaxLevel = 0;
  // Entry (level - m_InitialLevel) is the step from that level.
  std::vector<LevelCosts> m_LevelProgression;
  std::vector<LevelCosts> m_HeroLevelProgression;
  std::vector<LevelCosts> m_CosmeticLvlUpVanityCost;
  int32_t m_MintExperience = 0;
  std::vector<AmountPerELO> m_SkillAmountPerELO;
  CostPerUnit m_SkillCostPerUnit;
  CostPerUnit m_EmoteCost;
  std::optional<std::string> m_SkillCostDefId;
  std::optional<std::string> m_SkinCostDefId;
  std::optional<std::string> m_ChestCostDefId;
  std::optional<std::string> m_BundleCostDefId;
  MasteryRerollData m_HeroVariantRerollCosts;
};

// A fresh Emote has UNDEFINED for both source and currency, but its rarity is already STARTER, an
// ordinary value.
class Emote {
 public:
  using EmoteSource = Raid::EmoteSource;

  friend bool operator==(const Emote&, const Emote&) = default;

  std::optional<std::string> m_Id;
  RarityType m_Rarity = RarityType::STARTER;
  bool m_Initial = false;
  EmoteSource m_Source = EmoteSource::UNDEFINED;
  // Spelled so in every stored document.
  CurrencyType m_ValidCurreny = CurrencyType::UNDEFINED;
};

class Avatar {
 public:
  friend bool operator==(const Avatar&, const Avatar&) = default;

  std::optional<std::string> m_Id;
  bool m_Blocked = false;
  // Unix milliseconds; 0 for none.
  int64_t m_RequiredRegistrationDate = 0;
};

// Carries its masteries as the progress records of SkillCreationData, not as the Mastery
// definitions below.
class Rune {
 public:
  friend bool operator==(const Rune&, const Rune&) = default;

  std::optional<std::string> m_Id;
  bool m_HasProgression = false;
  bool m_IsUltimate = false;
  std::vector<SkillCreationData::MasteryProgressData> m_Masteries;
};

// A mastery definition: flags for the whole and a list of effects whose values are picked by
// quality.
class Mastery {
 public:
  // One flat record for every MasteryEffectType. m_TypeOfEffect tells the kind, and the record
  // does not check that the filled fields suit it.
  class MasteryEffect {
   public:
    struct MasteryRetarget {
      friend bool operator==(const MasteryRetarget&, const MasteryRetarget&) = default;
      TargetType m_NewTargetOfSkill = TargetType::UNDEFINED;
      SkillPhase m_PhaseOfNewTarget = SkillPhase::UNDEFINED;
    };

    friend bool operator==(const MasteryEffect&, const MasteryEffect&) = default;

    // Every quality array holds entry q - 1 for quality q.
    MasteryEffectType m_TypeOfEffect = MasteryEffectType::INCREASE_STAT;
    // The defaults DAMAGE and HEALTH are real stats, not markers for none, so these two fields do
    // not show by themselves whether a stat was set.
    SkillValueType m_StatModified = SkillValueType::DAMAGE;
    PassiveStatType m_PassiveStatModified = PassiveStatType::HEALTH;
    bool m_ApplyQualityValueToSecond = false;
    // Quality 1 reads entry 0 and quality 3 reads entry 2. The lists are independent and may
    // differ in length, so the bound to check is the size of the list being read.
    std::vector<Decimal> m_QualityValues;
    std::vector<StatusEffectData> m_QualityStatusEffectEffectValues;
    std::vector<SkillCondition> m_QualityConditionValues;
    std::vector<MasteryRetarget> m_QualityRetargeting;
    SkillPhase m_PhaseToRemove = SkillPhase::UNDEFINED;
    SpellAttribute m_SpellAttribute = SpellAttribute::FOCUS;
    bool m_ModifySecondStatChanges = false;
    Expiration m_StatChangesExpiration = Expiration::NEVER;
    TargetType m_StatChangesTarget = TargetType::UNDEFINED;
    std::vector<CharacterStats> m_QualityStatChangesValues;
    // For these two lists absent and empty are separate states that compare unequal; the other
    // quality lists can only be empty.
    std::optional<std::vector<SpecialEffect>> m_QualitySpecialEffectValues;
    std::optional<std::vector<CombatBlock>> m_QualityCombatBlockValues;
  };

  friend bool operator==(const Mastery&, const Mastery&) = default;

  std::optional<std::string> m_MasteryDefId;
  bool m_Major = false;
  bool m_GrowsThroughQualityTiers = false;
  bool m_IgnoreIfUltimate = false;
  std::vector<MasteryEffect> m_MasteryEffects;
};

// One flat record for every QuestType, with all filters side by side whichever type is set.
class Quest {
 public:
  using QuestCategory = Raid::QuestCategory;

  friend bool operator==(const Quest&, const Quest&) = default;

  std::optional<std::string> m_Id;
  QuestCategory m_Category = QuestCategory::TASK;
  RarityType m_Rarity = RarityType::STARTER;
  bool m_AccountProgression = false;
  int32_t m_UnlockRating = 0;
  int32_t m_CaplockRating = 0;
  int32_t m_XpGranted = 0;
  std::vector<RewardPerELO> m_Rewards;
  bool m_IsWeekly = false;
  int32_t m_Amount = 0;
  bool m_RequiresVictory = false;
  PowerModeFlag m_Gamemode = PowerModeFlag::NONE;
  QuestType m_QuestType = QuestType::PLAY_SKILLS;
  // The filter defaults differ in kind: some are ANY or NONE, but EQUAL, FIRE and BEFORE are
  // ordinary values, so finding one of those does not show that a filter was set.
  StatusEffectFilter m_StatusFilter = StatusEffectFilter::ANY;
  StatusEffectType m_StatusEffect = StatusEffectType::UNDEFINED;
  QuestSkillFilter m_SkillFilter = QuestSkillFilter::ANY;
  Comparison m_ManaFilter = Comparison::EQUAL;
  QuestGameFilter m_GameFilter = QuestGameFilter::NONE;
  Element m_ElementFilter = Element::FIRE;
  QuestDamageFilter m_DamageFilter = QuestDamageFilter::NONE;
  int32_t m_ManaAmount = 0;
  std::optional<std::string> m_HeroFilter;
  int32_t m_AmountFilter = 0;
  bool m_ProgressOnlySelf = false;
  QuestRoundFilter m_RoundFilter = QuestRoundFilter::BEFORE;
  int32_t m_Round = 0;
  bool m_ProgressIsAmount = false;
  bool m_OverPercentage = false;
  int32_t m_HealthPercentage = 0;
  std::optional<std::string> m_Skill;
  int32_t m_MinimumLevel = 0;
};

// Tied to its hero by m_ParentHeroId alone; nothing here checks that the id exists.
class HeroVariantData {
 public:
  friend bool operator==(const HeroVariantData&, const HeroVariantData&) = default;

  std::optional<std::string> m_Id;
  RarityType m_Rarity = RarityType::STARTER;
  std::optional<std::string> m_Name;
  std::optional<std::string> m_ParentHeroId;
  bool m_IsDefaultVariant = false;
};

}  // namespace Raid
