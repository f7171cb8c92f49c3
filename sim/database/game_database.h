// GameDatabase: the simulator's table of game data: every skill, status
// effect, mastery, power, character, chest, cost, avatar, emote, quest, rune,
// perk and hero variant summary by definition id, plus the element
// resistance, power tier, tutorial, raid scaling, rarity and loot criteria
// tables. Filled once by its loader, then only read.
//
// Every table enumerates in the order its records were added (the order of
// the source array): the powers on offer and the raid shop's perks are built
// by walking the tables, and a seeded choice over them depends on it. A
// look-up of an id that a table lacks throws KeyNotFoundError.
//
// A load that fails leaves the database exactly as it was: the new tables
// are built aside and take the place of the old ones only once all of them
// are complete.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sim/database/game_database_record.h"

namespace Raid {

class Skill;

// The skill records that a character record names, looked up once at load:
// each null where the record names none or the table lacks the id.
struct CharacterSkillRecords {
  const SkillCreationData* m_Passive = nullptr;
  const SkillCreationData* m_Ultimate = nullptr;
  // One per entry of m_SkillDefaultIds.
  std::vector<const SkillCreationData*> m_Defaults;
};

template <class T>
using DatabaseTable = OrderedDictionary<std::string, T>;
using ElementResistanceTable = std::vector<ElementResistances>;

class GameDatabase {
 public:
  GameDatabase() = default;
  GameDatabase(const GameDatabase&) = delete;
  GameDatabase& operator=(const GameDatabase&) = delete;

  // Fills the database from the record, the maps in the order skills,
  // status effects, masteries, powers, characters, chests, costs, avatars,
  // emotes, quests, runes, perks, heroes. An absent member, a record
  // without id or an id met twice in one member throws (std::invalid_argument,
  // DuplicateKeyError) and changes nothing.
  void Load(StructGameDatabase record);
  // Reads the record from the game database document, then loads it. Text
  // that is not such a document throws Json::JsonError; either way a failed
  // load changes nothing.
  void LoadFromJson(std::string_view document);
  // Empties every table and clears IsLoaded.
  void Reset();

  bool IsLoaded() const { return m_IsLoaded; }

  const DatabaseTable<SkillCreationData>& Skills() const { return m_Skills; }
  const DatabaseTable<StatusEffectRecord>& StatusEffects() const { return m_StatusEffects; }
  const DatabaseTable<Mastery>& Masteries() const { return m_Masteries; }
  const DatabaseTable<Power>& Powers() const { return m_Powers; }
  const DatabaseTable<CharacterCreationData>& Characters() const { return m_Characters; }
  const DatabaseTable<Chest>& Chests() const { return m_Chests; }
  const DatabaseTable<Cost>& Costs() const { return m_Costs; }
  const DatabaseTable<Avatar>& Avatars() const { return m_Avatars; }
  const DatabaseTable<Emote>& Emotes() const { return m_Emotes; }
  const DatabaseTable<Quest>& Quests() const { return m_Quests; }
  const DatabaseTable<Rune>& Runes() const { return m_Runes; }
  const DatabaseTable<Perk>& Perks() const { return m_Perks; }
  const DatabaseTable<HeroVariantData>& Heroes() const { return m_Heroes; }

  // Absent until a load succeeds.
  const std::optional<ElementResistanceTable>& ElementResistances() const { return m_ElementResistances; }
  const std::optional<std::vector<PowerTiersByElo>>& PowerTiers() const { return m_PowerTiers; }
  const std::optional<std::vector<PowerModificationChance>>& PowerModificationChances() const {
    return m_PowerModificationChances;
  }
  const std::optional<TutorialConfigTable>& TutorialConfigs() const { return m_TutorialConfigs; }
  const std::optional<std::vector<RaidScalingTier>>& RaidScaling() const { return m_RaidScaling; }
  const std::optional<std::vector<Rarity>>& Rarities() const { return m_Rarities; }
  const std::optional<std::vector<LootCriteriaItem>>& HeroAspectLootCriteria() const {
    return m_HeroAspectLootCriteria;
  }
  const std::optional<std::vector<LootCriteriaItem>>& SkillLootCriteria() const { return m_SkillLootCriteria; }

  // The rarity and element rows by enumeration number; a number outside
  // the table throws std::out_of_range.
  const Rarity& GetRarity(RarityType rarity) const;
  const Raid::ElementResistances& GetElementResistances(Element element) const;

  // The new skill that a record of the skill table is built from: the
  // record's values copied in, before a level, an owner or a rune is
  // applied (CreateSkill, skill_factory.h). Made once at load, since every
  // match builds its cards from the same records. Null for a record that is
  // not in the table.
  const Skill* SkillBase(const SkillCreationData& record) const {
    const auto found = m_SkillBases.find(&record);
    return found != m_SkillBases.end() ? found->second.get() : nullptr;
  }
  // Null for a character record that is not in the table.
  const CharacterSkillRecords* SkillRecordsOf(const CharacterCreationData& record) const {
    const auto found = m_CharacterSkills.find(&record);
    return found != m_CharacterSkills.end() ? &found->second : nullptr;
  }

 private:
  bool m_IsLoaded = false;
  DatabaseTable<SkillCreationData> m_Skills;
  DatabaseTable<StatusEffectRecord> m_StatusEffects;
  DatabaseTable<Mastery> m_Masteries;
  DatabaseTable<Power> m_Powers;
  DatabaseTable<CharacterCreationData> m_Characters;
  DatabaseTable<Chest> m_Chests;
  DatabaseTable<Cost> m_Costs;
  DatabaseTable<Avatar> m_Avatars;
  DatabaseTable<Emote> m_Emotes;
  DatabaseTable<Quest> m_Quests;
  DatabaseTable<Rune> m_Runes;
  DatabaseTable<Perk> m_Perks;
  DatabaseTable<HeroVariantData> m_Heroes;
  std::optional<ElementResistanceTable> m_ElementResistances;
  std::optional<std::vector<PowerTiersByElo>> m_PowerTiers;
  std::optional<std::vector<PowerModificationChance>> m_PowerModificationChances;
  std::optional<TutorialConfigTable> m_TutorialConfigs;
  std::optional<std::vector<RaidScalingTier>> m_RaidScaling;
  std::optional<std::vector<Rarity>> m_Rarities;
  std::optional<std::vector<LootCriteriaItem>> m_HeroAspectLootCriteria;
  std::optional<std::vector<LootCriteriaItem>> m_SkillLootCriteria;
  // By the address of the record in m_Skills (its entries never move).
  std::unordered_map<const SkillCreationData*, std::shared_ptr<const Skill>> m_SkillBases;
  // By the address of the record in m_Characters.
  std::unordered_map<const CharacterCreationData*, CharacterSkillRecords> m_CharacterSkills;
};

}  // namespace Raid
