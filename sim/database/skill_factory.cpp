#include "sim/database/skill_factory.h"

#include <stdexcept>
#include <utility>

#include "sim/combat/skill.h"
#include "sim/database/game_database.h"
#include "sim/records/economy.h"
#include "sim/values/int_math.h"
#include "sim/values/rounding.h"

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
  // The effect blocks are one type in both, copied whole.
  static_cast<SkillEffectBlocks&>(s) = r;
}

// The skill to build: a new one, or the spare made what a new one is. The
// fields that CopyRecord and CreateSkill write over whole keep their
// buffers; every other field comes from a new skill, so none is forgotten.
SkillPtr SkillToBuild(SkillPtr spare, bool passive) {
  if (spare == nullptr || spare.use_count() != 1) return std::make_shared<Skill>();
  Skill& old = *spare;
  Skill fresh;
  static_cast<SkillEffectBlocks&>(fresh) = std::move(static_cast<SkillEffectBlocks&>(old));
  fresh.m_Name = std::move(old.m_Name);
  fresh.m_OwnerId = std::move(old.m_OwnerId);
  fresh.m_RuneId = std::move(old.m_RuneId);
  fresh.m_RaidStatusEffects = std::move(old.m_RaidStatusEffects);
  fresh.m_StatChanges = std::move(old.m_StatChanges);
  fresh.m_SkillDefId = std::move(old.m_SkillDefId);
  fresh.m_SkillCondition = std::move(old.m_SkillCondition);
  if (passive) fresh.m_PassiveData = std::move(old.m_PassiveData);
  old = std::move(fresh);
  return spare;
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

Skill SkillBaseOf(const SkillCreationData& record) {
  Skill skill;
  CopyRecord(record, skill);
  return skill;
}

const Skill* UnlevelledSkill(const SkillCreationData& record, const GameDatabase& database) {
  // At level 0 without a rune no mastery is collected, so CreateSkill only
  // sets what the base already holds.
  return database.SkillBase(record);
}

SkillPtr CreateSkill(const SkillCreationData& record, const GameDatabase& database,
                     std::shared_ptr<const CollectibleData> collectible, const std::optional<std::string>& ownerId,
                     int32_t level, int32_t cosmeticLevel, const std::optional<std::string>& runeId, SkillPtr spare) {
  // The room of the spare's owner id, for the owner id every card of a
  // character takes anew.
  std::string ownerRoom;
  if (spare != nullptr && spare.use_count() == 1 && spare->m_OwnerId) ownerRoom = std::move(*spare->m_OwnerId);
  SkillPtr skill;
  if (const Skill* base = database.SkillBase(record)) {
    // The record's base is what a new skill with the record copied in is;
    // assigned whole, a spare keeps its buffers.
    if (spare != nullptr && spare.use_count() == 1) {
      *spare = *base;
      skill = std::move(spare);
    } else {
      skill = std::make_shared<Skill>(*base);
    }
  } else {
    skill = SkillToBuild(std::move(spare), record.m_IsPassive);
    CopyRecord(record, *skill);
  }
  Skill& s = *skill;
  if (ownerId) {
    ownerRoom.assign(*ownerId);
    s.m_OwnerId = std::move(ownerRoom);
  } else {
    s.m_OwnerId.reset();
  }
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
      for (int32_t l = s.m_Level; l >= initialLevel; --l)
        CollectMasteries(ignoreIfUltimate, rune.m_Masteries, collected);
    } else {
      CollectMasteries(ignoreIfUltimate, rune.m_Masteries, collected);
    }
    // Only the rune's masteries are collected at this point.
    const DatabaseTable<Mastery>& masteries = database.Masteries();
    for (const auto& [id, count] : collected.m_TierCounts)
      s.m_Level = WrapAdd(s.m_Level, LevelBonus(masteries.At(id), count));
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
