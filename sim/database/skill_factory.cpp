#include "sim/database/skill_factory.h"

#include <stdexcept>

#include "sim/records/economy.h"
#include "sim/database/game_database.h"
#include "sim/values/int_math.h"
#include "sim/values/rounding.h"
#include "sim/combat/skill.h"

namespace Raid {

namespace {

const std::string& MasteryId(const SkillCreationData::MasteryProgressData& entry) {
  if (!entry.m_MasteryDefId) throw KeyNotFoundError("a mastery entry has no mastery id");
  return *entry.m_MasteryDefId;
}

// The first rarity record of the skill's rarity, searched from the start.
const Rarity* FindRarity(const GameDatabase& database, RarityType rarity) {
  if (!database.Rarities()) return nullptr;
  for (const Rarity& record : *database.Rarities()) {
    if (record.m_Rarity == rarity) return &record;
  }
  return nullptr;
}

// The levels that a mastery's INCREASE_STAT LEVEL effects give at a
// quality.
int32_t LevelBonus(const Mastery& mastery, int32_t quality) {
  int32_t bonus = 0;
  for (const Mastery::MasteryEffect& effect : mastery.m_MasteryEffects) {
    if (effect.m_TypeOfEffect != MasteryEffectType::INCREASE_STAT || effect.m_StatModified != SkillValueType::LEVEL) {
      continue;
    }
    if (quality < 1 || static_cast<std::size_t>(quality) > effect.m_QualityValues.size()) {
      throw std::out_of_range("level mastery " + mastery.m_MasteryDefId.value_or("") + " has no quality " +
                              std::to_string(quality));
    }
    bonus = WrapAdd(bonus, RoundDecimalToInt(effect.m_QualityValues[static_cast<std::size_t>(quality) - 1]));
  }
  return bonus;
}

void CopyRecord(const SkillCreationData& r, Skill& s) {
  s.m_Name = r.m_Name;
  s.m_ManaCost = r.m_ManaCost;
  s.m_UltimateCost = r.m_UltimateCost;
  s.m_RaidStatusEffects = r.m_RaidStatusEffects;
  s.m_StatChanges = r.m_StatChanges;
  s.m_Melee = r.m_Melee;
  s.m_SkillDefId = r.m_SkillDefId;
  s.m_SkillCondition = r.m_SkillCondition;
  s.m_IsPrimary = r.m_IsPrimary;
  s.m_IsUltimate = r.m_IsUltimate;
  // A built skill's cooldown starts from its cast turns; the designed total
  // cooldown is not carried over.
  s.m_TotalCooldownTurns = 0;
  s.m_CooldownTurns = r.m_CastTurns;
  s.m_CastTurns = r.m_CastTurns;
  s.m_UsesPerRaid = r.m_UsesPerRaid;
  s.m_Instant = r.m_Instant;
  s.m_IgnoreStats = r.m_IgnoreStats;
  s.m_LoseShieldAfterSkill = r.m_LoseShieldAfterSkill;
  s.m_IsPassive = r.m_IsPassive;
  if (r.m_IsPassive) s.m_PassiveData = r.m_PassiveData;

  s.m_HasDamage = r.m_HasDamage;
  s.m_HasSecondDamage = r.m_HasSecondDamage;
  s.m_Damage1 = r.m_Damage1;
  s.m_Damage2 = r.m_Damage2;
  s.m_HitsAmountDamage1 = r.m_HitsAmountDamage1;
  s.m_HitsAmountDamage2 = r.m_HitsAmountDamage2;
  s.m_TargetDamage1 = r.m_TargetDamage1;
  s.m_TargetDamage2 = r.m_TargetDamage2;
  s.m_MultiplierDamage1 = r.m_MultiplierDamage1;
  s.m_MultiplierDamage2 = r.m_MultiplierDamage2;
  s.m_MultiplierValueDamage1 = r.m_MultiplierValueDamage1;
  s.m_MultiplierValueDamage2 = r.m_MultiplierValueDamage2;
  s.m_IsTrueDamage1 = r.m_IsTrueDamage1;
  s.m_IsTrueDamage2 = r.m_IsTrueDamage2;

  s.m_HasSpecial = r.m_HasSpecial;
  s.m_HasSecondSpecial = r.m_HasSecondSpecial;
  s.m_SpecialResolveAfterExpirations = r.m_SpecialResolveAfterExpirations;
  s.m_SpecialResolveAfterExpirations2 = r.m_SpecialResolveAfterExpirations2;
  s.m_SpecialEffect = r.m_SpecialEffect;
  s.m_SpecialEffect2 = r.m_SpecialEffect2;
  s.m_TargetSpecial = r.m_TargetSpecial;
  s.m_TargetSpecial2 = r.m_TargetSpecial2;
  s.m_AmountSpecial = r.m_AmountSpecial;
  s.m_AmountSpecial2 = r.m_AmountSpecial2;
  s.m_StatusEffectTypeSpecial = r.m_StatusEffectTypeSpecial;
  s.m_StatusEffectTypeSpecial2 = r.m_StatusEffectTypeSpecial2;
  s.m_StatusEffectSpecial = r.m_StatusEffectSpecial;
  s.m_StatusEffectSpecial2 = r.m_StatusEffectSpecial2;
  s.m_RandomStatusAmountMultiplier = r.m_RandomStatusAmountMultiplier;
  s.m_NumberOfRandomStatusApplied = r.m_NumberOfRandomStatusApplied;
  s.m_PoolOfRandomStatus = r.m_PoolOfRandomStatus;
  s.m_RandomStatusAmountMultiplier2 = r.m_RandomStatusAmountMultiplier2;
  s.m_NumberOfRandomStatusApplied2 = r.m_NumberOfRandomStatusApplied2;
  s.m_PoolOfRandomStatus2 = r.m_PoolOfRandomStatus2;

  s.m_HasHeal = r.m_HasHeal;
  s.m_HasSecondHeal = r.m_HasSecondHeal;
  s.m_Heal1 = r.m_Heal1;
  s.m_Heal2 = r.m_Heal2;
  s.m_FullHeal1 = r.m_FullHeal1;
  s.m_FullHeal2 = r.m_FullHeal2;
  s.m_HitsAmountHeal1 = r.m_HitsAmountHeal1;
  s.m_HitsAmountHeal2 = r.m_HitsAmountHeal2;
  s.m_TargetHeal1 = r.m_TargetHeal1;
  s.m_TargetHeal2 = r.m_TargetHeal2;
  s.m_MultiplierHeal1 = r.m_MultiplierHeal1;
  s.m_MultiplierHeal2 = r.m_MultiplierHeal2;
  s.m_MultiplierValueHeal1 = r.m_MultiplierValueHeal1;
  s.m_MultiplierValueHeal2 = r.m_MultiplierValueHeal2;

  s.m_HasShield = r.m_HasShield;
  s.m_HasSecondShield = r.m_HasSecondShield;
  s.m_Shield1 = r.m_Shield1;
  s.m_Shield2 = r.m_Shield2;
  s.m_HitsAmountShield1 = r.m_HitsAmountShield1;
  s.m_HitsAmountShield2 = r.m_HitsAmountShield2;
  s.m_TargetShield1 = r.m_TargetShield1;
  s.m_TargetShield2 = r.m_TargetShield2;
  s.m_MultiplierShield1 = r.m_MultiplierShield1;
  s.m_MultiplierShield2 = r.m_MultiplierShield2;
  s.m_MultiplierValueShield1 = r.m_MultiplierValueShield1;
  s.m_MultiplierValueShield2 = r.m_MultiplierValueShield2;

  s.m_HasFocus = r.m_HasFocus;
  s.m_HasExecute = r.m_HasExecute;
  s.m_KeepRandomConsistent = r.m_KeepRandomConsistent;
  s.m_IgnoresShield = r.m_IgnoresShield;
  s.m_AdditionalCritChance = r.m_AdditionalCritChance;
  s.m_AdditionalCritDamage = r.m_AdditionalCritDamage;
}

}  // namespace

void CollectMasteries(bool ignoreIfUltimate, const std::vector<SkillCreationData::MasteryProgressData>& entries,
                      CollectedMasteries& collected) {
  for (const SkillCreationData::MasteryProgressData& entry : entries) {
    if (ignoreIfUltimate && entry.m_IgnoreIfUltimate) continue;
    const std::string& id = MasteryId(entry);
    if (entry.m_GrowsThroughQualityTiers) {
      int32_t& count = collected.m_TierCounts[id];
      count = WrapAdd(count, 1);
    } else {
      collected.m_FixedQualities.emplace_back(id, entry.m_Quality);
    }
  }
}

SkillPtr CreateSkill(const SkillCreationData& record, const GameDatabase& database,
                     std::shared_ptr<const CollectibleData> collectible, const std::optional<std::string>& ownerId,
                     int32_t level, int32_t cosmeticLevel, const std::optional<std::string>& runeId) {
  auto skill = std::make_shared<Skill>();
  Skill& s = *skill;
  CopyRecord(record, s);
  s.m_OwnerId = ownerId;
  s.m_RuneId = runeId;
  s.m_Level = level;
  s.m_CosmeticLevel = cosmeticLevel;
  s.m_CollectibleData = std::move(collectible);
  if (!record.m_LevelProgress) return skill;

  CollectedMasteries collected;
  bool ignoreIfUltimate = false;
  if (runeId && !runeId->empty()) {
    const Rune& rune = database.Runes().At(*runeId);
    ignoreIfUltimate = rune.m_IsUltimate;
    const Rarity* rarity = FindRarity(database, record.m_Rarity);
    if (rune.m_HasProgression) {
      const int32_t initialLevel = rarity != nullptr ? rarity->m_InitialLevel : 1;
      for (int32_t l = s.m_Level; l >= initialLevel; --l) CollectMasteries(ignoreIfUltimate, rune.m_Masteries, collected);
    } else {
      CollectMasteries(ignoreIfUltimate, rune.m_Masteries, collected);
    }
    // Only the rune's masteries are collected at this point.
    const DatabaseTable<Mastery>& masteries = database.Masteries();
    for (const auto& [id, count] : collected.m_TierCounts) s.m_Level = WrapAdd(s.m_Level, LevelBonus(masteries.At(id), count));
    for (const auto& [id, quality] : collected.m_FixedQualities) {
      s.m_Level = WrapAdd(s.m_Level, LevelBonus(masteries.At(id), quality));
    }
    if (rarity != nullptr && s.m_Level >= rarity->m_MaxLevel) s.m_Level = rarity->m_MaxLevel;
    s.m_ExtraLevels = WrapSub(s.m_Level, level);
  }

  // Highest level first; levels the rune added unlock their masteries too.
  const std::vector<SkillCreationData::LevelProgressData>& progress = *record.m_LevelProgress;
  for (int32_t i = s.m_Level - 1; i >= 0; --i) {
    const auto index = static_cast<std::size_t>(i);
    if (index >= progress.size()) {
      throw std::out_of_range("skill " + record.m_SkillDefId.value_or("") + " has no level progress for level " +
                              std::to_string(s.m_Level));
    }
    if (progress[index].m_MasteryProgressDataList) {
      CollectMasteries(ignoreIfUltimate, *progress[index].m_MasteryProgressDataList, collected);
    }
  }

  const DatabaseTable<Mastery>& masteries = database.Masteries();
  for (const auto& [id, count] : collected.m_TierCounts) s.ApplyMastery(masteries.At(id), count);
  for (const auto& [id, quality] : collected.m_FixedQualities) s.ApplyMastery(masteries.At(id), quality);
  return skill;
}

}  // namespace Raid
