// `SkillDef`: the definition of one skill card: its cost and timing, what
// it does in a fight (up to two shields, specials, damages, heals, status
// effects and stat changes, each with its target kind and scaling; a
// condition; a passive), how it is shown and animated, how it levels up
// and when it can drop.
//
// Its run-time state is the effects and sounds of its animation events,
// loaded on demand by LoadEffectAssets and given back by
// ReleaseEffectAssets. (These are the skill's own asset operations; they
// take other names than the picture's LoadAssets/UnloadAssets of every
// definition, which they would otherwise hide.)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "content/defs/level_progress_def.h"
#include "content/defs/loot_criteria_data.h"
#include "content/defs/skill_animation.h"
#include "content/defs/skill_condition_data.h"
#include "content/defs/skill_passive_data.h"
#include "content/defs/stat_changes_data.h"
#include "content/defs/status_effect_data_def.h"
#include "engine/core/color.h"
#include "sim/records/enums.h"

namespace Raid {
class Skill;
}
namespace Raid::Json {
class FieldReader;
}

class HeroDef;
class RuneDef;
class CostPerLevel;

// The camera move a skill's animation can run.
enum class CameraEffectType : int32_t {
  SHOULDER_CLOSEUP = 0,
  BACK_TRACK = 1,
};

// A skill's shop and square pictures as a pair of addresses; nothing reads
// it.
struct SkillSprites {
  std::string m_ShopSprite;
  std::string m_SquaredSprite;
};

class SkillDef : public Def {
 public:
  enum class SkillType : int32_t {
    UNDEFINED = 0,
    PRIMARY = 1,
    SECONDARY = 2,
    ULTIMATE = 3,
  };

  // The level above which no upgrade needs copies.
  static constexpr int32_t kLastUpgradeLevel = 9;

  // Ten level steps, levels 1 to 10, each without cost or masteries.
  SkillDef();

  // Texts and images.
  bool m_HasCustomDescription = false;
  // Addresses of the square and the round art.
  std::string m_SquaredImage;
  std::string m_RoundedImage;
  std::string m_SkillDescriptionWithIds;
  std::string m_SkillDescription;
  std::string m_RawSkillDescription;
  std::string m_AutomaticSkillDescription;
  std::string m_LoreDescriptionTID;
  std::string m_SkillLoreDescription;

  // Ownership.
  bool m_OwnedByHero = false;
  DefLink<HeroDef> m_ParentHero;

  // Shields; the second counts only with the first.
  bool m_HasShield = false;
  float m_Shield1 = 0.0f;
  float m_Shield2 = 0.0f;
  int32_t m_HitsAmountShield1 = 1;
  int32_t m_HitsAmountShield2 = 1;
  Raid::TargetType m_TargetShield1 = Raid::TargetType::UNDEFINED;
  Raid::TargetType m_TargetShield2 = Raid::TargetType::UNDEFINED;
  Raid::MultiplierType m_MultiplierShield1 = Raid::MultiplierType::NONE;
  Raid::MultiplierType m_MultiplierShield2 = Raid::MultiplierType::NONE;
  float m_MultiplierValueShield1 = 0.0f;
  float m_MultiplierValueShield2 = 0.0f;
  bool m_HasSecondShield = false;

  // Special effects; the second counts only with the first.
  bool m_HasSpecial = false;
  Raid::SpecialEffectType m_SpecialEffect = Raid::SpecialEffectType::UNDEFINED;
  Raid::SpecialEffectType m_SpecialEffect2 = Raid::SpecialEffectType::UNDEFINED;
  Raid::TargetType m_TargetSpecial = Raid::TargetType::UNDEFINED;
  Raid::TargetType m_TargetSpecial2 = Raid::TargetType::UNDEFINED;
  bool m_SpecialResolveAfterExpirations = false;
  bool m_SpecialResolveAfterExpirations2 = false;
  std::vector<RandomStatusEffectData> m_PoolOfRandomStatus;
  std::vector<RandomStatusEffectData> m_PoolOfRandomStatus2;
  int32_t m_NumberOfRandomStatusApplied = 0;
  int32_t m_NumberOfRandomStatusApplied2 = 0;
  int32_t m_RandomStatusAmountMultiplier = 0;
  int32_t m_RandomStatusAmountMultiplier2 = 0;
  bool m_DispelAll = false;
  bool m_DispelAll2 = false;
  int32_t m_DispelAmount = 0;
  int32_t m_DispelAmount2 = 0;
  int32_t m_ManaAmount = 0;
  int32_t m_ManaAmount2 = 0;
  int32_t m_CardsAmount = 0;
  int32_t m_CardsAmount2 = 0;
  int32_t m_GoldAmount = 0;
  int32_t m_GoldAmount2 = 0;
  Raid::StatusEffectFilter m_StatusEffectTypeSpecial = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectFilter m_StatusEffectTypeSpecial2 = Raid::StatusEffectFilter::ANY;
  Raid::StatusEffectType m_StatusEffectSpecial = Raid::StatusEffectType::UNDEFINED;
  Raid::StatusEffectType m_StatusEffectSpecial2 = Raid::StatusEffectType::UNDEFINED;
  int32_t m_StatusEffectAmountSpecial = 0;
  int32_t m_StatusEffectAmountSpecial2 = 0;
  bool m_HasSecondSpecial = false;

  // Damages and heals; a second counts only with the first.
  bool m_HasDamage = false;
  bool m_HasSecondDamage = false;
  float m_Damage1 = 0.0f;
  float m_Damage2 = 0.0f;
  int32_t m_HitsAmountDamage1 = 1;
  int32_t m_HitsAmountDamage2 = 1;
  Raid::TargetType m_TargetDamage1 = Raid::TargetType::UNDEFINED;
  Raid::TargetType m_TargetDamage2 = Raid::TargetType::UNDEFINED;
  Raid::MultiplierType m_MultiplierDamage1 = Raid::MultiplierType::NONE;
  Raid::MultiplierType m_MultiplierDamage2 = Raid::MultiplierType::NONE;
  float m_MultiplierValueDamage1 = 0.0f;
  float m_MultiplierValueDamage2 = 0.0f;
  bool m_IsTrueDamage1 = false;
  bool m_IsTrueDamage2 = false;
  bool m_HasHeal = false;
  bool m_HasSecondHeal = false;
  float m_Heal1 = 0.0f;
  float m_Heal2 = 0.0f;
  bool m_FullHeal1 = false;
  bool m_FullHeal2 = false;
  int32_t m_HitsAmountHeal1 = 1;
  int32_t m_HitsAmountHeal2 = 1;
  Raid::TargetType m_TargetHeal1 = Raid::TargetType::UNDEFINED;
  Raid::TargetType m_TargetHeal2 = Raid::TargetType::UNDEFINED;
  Raid::MultiplierType m_MultiplierHeal1 = Raid::MultiplierType::NONE;
  Raid::MultiplierType m_MultiplierHeal2 = Raid::MultiplierType::NONE;
  float m_MultiplierValueHeal1 = 0.0f;
  float m_MultiplierValueHeal2 = 0.0f;

  // Status effects, stat changes, condition and passive; a second counts
  // only with the first, and a missing record counts as none.
  bool m_HasStatusEffect = false;
  bool m_HasSecondStatusEffect = false;
  std::optional<StatusEffectDataDef> m_StatusEffect1;
  std::optional<StatusEffectDataDef> m_StatusEffect2;
  bool m_HasStatChanges = false;
  bool m_HasSecondStatChanges = false;
  std::optional<StatChangesData> m_FirstStatChanges;
  std::optional<StatChangesData> m_SecondStatChanges;
  // Takes effect only when its condition is not NONE.
  SkillConditionData m_SkillCondition;
  // Read only for a passive skill.
  SkillPassiveData m_SkillPassive;

  // Costs, timing and combat flags.
  int32_t m_ManaCost = 0;
  int32_t m_UltimateCharges = 0;
  bool m_Instant = false;
  SkillType m_Type = SkillType::UNDEFINED;
  int32_t m_CooldownTurns = 0;
  int32_t m_UsesPerRaid = 0;
  int32_t m_TurnsToCast = 0;
  bool m_HasFocus = false;
  bool m_HasExecute = false;
  bool m_KeepRandomConsistent = false;
  bool m_IgnoreShield = false;
  int32_t m_AdditionalCritChance = 0;
  int32_t m_AdditionalCritDamage = 0;
  bool m_IgnoreStats = false;
  bool m_LoseShieldAfterSkill = false;
  bool m_IsPassive = false;
  bool m_IsUltimate = false;
  bool m_IsPower = false;
  bool m_IsMasteredSpell = false;
  bool m_IsCollectable = false;

  // Presentation.
  bool m_DisableAnimationAndVFX = false;
  bool m_DisableAnimationButKeepVFX = false;
  bool m_ApplySliding = false;
  bool m_InstantSliding = false;
  std::optional<SkillAnimation> m_SkillAnimation;
  std::optional<SkillVFXNoAnimation> m_SkillVFXNoAnimation;
  // Addresses of the target material, the mask picture and its material.
  std::string m_TargetMaterial;
  bool m_HasMaskVFX = false;
  std::string m_MaskSprite;
  engine::Color m_MaskColor = engine::Color::White();
  std::string m_MaskMaterial;
  bool m_OverrideCombatValues = false;
  Raid::COMBAT_VALUE m_FirstCombatValue = Raid::COMBAT_VALUE::NONE;
  Raid::COMBAT_VALUE m_SecondCombatValue = Raid::COMBAT_VALUE::NONE;
  bool m_HasCameraEffect = false;
  CameraEffectType m_CameraEffectType = CameraEffectType::SHOULDER_CLOSEUP;

  // Collection.
  bool m_HasLevelProgression = false;
  std::vector<LevelProgressDef> m_LevelProgress;
  std::vector<DefLink<RuneDef>> m_Runes;
  bool m_HasLootCriteria = false;
  LootCriteriaData m_LootCriteria;

  // The card copies needed to upgrade from `level` to the next: -1 above
  // level 9 whatever the rarity allows, else the rarity's level step for
  // the level. Without such a step (no rarity definition, a level outside
  // its table) -1, with an error line.
  int32_t GetCopiesForLevel(int32_t level) const;
  // The soft currency that upgrade costs, and the account experience it
  // gives; 0 with an error line without a level step.
  int32_t GetSoftCostForLevel(int32_t level) const;
  int32_t GetExperienceForLevel(int32_t level) const;
  // The rarity's step from `level` to the next, or null with an error line
  // when there is none.
  const CostPerLevel* GetLevelStep(int32_t level) const;

  // Whether a damage, heal, shield, status effect or stat change of the
  // skill has a target the player picks. Special effects are not looked at.
  bool NeedsChosenTarget() const;
  // One target kind that stands for a simulator skill: its chosen target
  // when it has one, else the first kind its effects reach, in a fixed
  // order; UNDEFINED when none of them (adjacent enemies included).
  static Raid::TargetType GetMainTargetType(const Raid::Skill& skill);

  // Starts loading the sounds and effects of the animation events (sound,
  // then effect, per event) and of the events without animation (effect,
  // then sound), each counted until it completes.
  void LoadEffectAssets() const;
  // Gives back every loaded sound and effect.
  void ReleaseEffectAssets() const;
};

void ReadFields(Raid::Json::FieldReader& read, SkillDef& def);
void LinkFields(DefLinker& link, const SkillDef& def);
