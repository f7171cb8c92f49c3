/*
 * Holds the loaded game data as keyed tables, along with lookups derived from them. Loading builds
 * every table and both derived maps in local variables, then moves them into place, so an
 * exception while building leaves the earlier data usable. The derived maps are keyed by the
 * addresses of table entries and therefore have to be replaced or cleared together with their
 * tables. Reset empties everything again, and the two getters check their index before handing out
 * a reference.
 */
#include "sim/database/game_database.h"

#include <stdexcept>
#include <utility>

#include "sim/combat/skill.h"
#include "sim/database/game_database_json.h"
#include "sim/database/skill_factory.h"
#include "sim/json/json.h"

namespace Raid {

namespace {

// An absent array is an error, while an empty one is fine and gives an empty table. The name goes
// into the message so the faulty member can be found.
template <class T>
const std::vector<T>& Member(const std::optional<std::vector<T>>& member, const char* name) {
  if (!member) throw std::invalid_argument(std::string("the game database has no \"") + name + "\"");
  return *member;
}

// Builds one table from a member's array, in array order.
template <class T, class KeyOf>
DatabaseTable<T> BuildTable(const std::optional<std::vector<T>>& member, const char* name, KeyOf keyOf) {
  DatabaseTable<T> table;
  std::size_t index = 0;
  for (const T& record : Member(member, name)) {
    // Bound by reference: the key functions return const auto&, so the id is not copied out of
    // each record just to be looked at.
    const std::optional<std::string>& key = keyOf(record);
    // The message gives the position, counted from 0, because a record without an id has nothing
    // else to be named by.
    if (!key) {
      throw std::invalid_argument(std::string("the game database's \"") + name + "\" entry " + std::to_string(index) +
                                  " has no id");
    }
    // The error is thrown again under the same type with the table's name in front, since the same
    // id may be legal in another table.
    try {
      table.Add(*key, record);
    } catch (const DuplicateKeyError& error) {
      throw DuplicateKeyError(std::string("the game database's \"") + name + "\": " + error.what());
    }
    ++index;
  }
  return table;
}

}  // namespace

// The order of the calls decides which problem is reported when the data has several. Tables copy
// their records, while the members that need no key are moved out of the argument near the end.
void GameDatabase::Load(StructGameDatabase record) {
  // Built aside in the loader's order; nothing here touches the tables in
  // use until every one of them is complete.
  auto skills = BuildTable(
      record.skillsCreationData, "skillsCreationData",
      [](const SkillCreationData& r) -> const auto& { return r.m_SkillDefId; });
  auto statusEffects = BuildTable(
      record.statusEffects, "statusEffects", [](const StatusEffectRecord& r) -> const auto& { return r.m_Id; });
  auto masteries = BuildTable(
      record.masteries, "masteries", [](const Mastery& r) -> const auto& { return r.m_MasteryDefId; });
  auto powers = BuildTable(
      record.powers, "powers", [](const Power& r) -> const auto& { return r.m_PowerDefId; });
  auto characters = BuildTable(
      record.charactersCreationData, "charactersCreationData",
      [](const CharacterCreationData& r) -> const auto& { return r.m_HeroVariantDefId; });
  auto chests = BuildTable(
      record.chests, "chests", [](const Chest& r) -> const auto& { return r.m_Id; });
  auto costs = BuildTable(
      record.costs, "costs", [](const Cost& r) -> const auto& { return r.m_Id; });
  auto avatars = BuildTable(
      record.avatars, "avatars", [](const Avatar& r) -> const auto& { return r.m_Id; });
  auto emotes = BuildTable(
      record.emotes, "emotes", [](const Emote& r) -> const auto& { return r.m_Id; });
  auto quests = BuildTable(
      record.quests, "quests", [](const Quest& r) -> const auto& { return r.m_Id; });
  auto runes = BuildTable(
      record.runes, "runes", [](const Rune& r) -> const auto& { return r.m_Id; });
  auto perks = BuildTable(
      record.perks, "perks", [](const Perk& r) -> const auto& { return r.m_Id; });
  auto heroes = BuildTable(
      record.heroes, "heroes", [](const HeroVariantData& r) -> const auto& { return r.m_Id; });
  // The table's entries keep their addresses when it is moved in below.
  std::unordered_map<const SkillCreationData*, std::shared_ptr<const Skill>> skillBases;
  skillBases.reserve(skills.Count());
  // One immutable Skill is prepared per record and shared from then on. The key is the address of
  // the entry inside the table, so it must come from skills and not from the record passed in,
  // which goes away when Load returns.
  for (const auto& [id, skill] : skills) skillBases.emplace(&skill, std::make_shared<const Skill>(SkillBaseOf(skill)));
  std::unordered_map<const CharacterCreationData*, CharacterSkillRecords> characterSkills;
  characterSkills.reserve(characters.Count());
  // An absent or empty id means the character has no such skill and gives a null pointer without a
  // search.
  const auto skillNamed = [&skills](const std::optional<std::string>& id) -> const SkillCreationData* {
    return id && !id->empty() ? skills.Find(*id) : nullptr;
  };
  for (const auto& [id, character] : characters) {
    // Indexing creates the entry, so every character has one, even if it names no skills at all.
    CharacterSkillRecords& named = characterSkills[&character];
    named.m_Passive = skillNamed(character.m_PassiveSkillId);
    named.m_Ultimate = skillNamed(character.m_UltimateSkillId);
    named.m_Defaults.reserve(character.m_SkillDefaultIds.size());
    // One pointer is pushed per id, in the same order, so position i here belongs to position i of
    // m_SkillDefaultIds.
    for (const std::string& skillId : character.m_SkillDefaultIds) named.m_Defaults.push_back(skills.Find(skillId));
  }

  // The tables keep their identity: readers that hold on to one see the new
  // contents.
  m_Skills = std::move(skills);
  m_StatusEffects = std::move(statusEffects);
  m_Masteries = std::move(masteries);
  m_Powers = std::move(powers);
  m_Characters = std::move(characters);
  m_Chests = std::move(chests);
  m_Costs = std::move(costs);
  m_Avatars = std::move(avatars);
  m_Emotes = std::move(emotes);
  m_Quests = std::move(quests);
  m_Runes = std::move(runes);
  m_Perks = std::move(perks);
  m_Heroes = std::move(heroes);
  // These are taken over as they are, without a check that they were present; a rarity or element
  // resistance that is missing shows up only when its getter is called.
  m_ElementResistances = std::move(record.elementResistances);
  m_PowerTiers = std::move(record.m_PowersTierData);
  m_PowerModificationChances = std::move(record.m_PowersModificationChances);
  m_TutorialConfigs = std::move(record.m_TutorialConfigs);
  m_RaidScaling = std::move(record.m_RaidScalingData);
  m_Rarities = std::move(record.rarities);
  m_HeroAspectLootCriteria = std::move(record.heroAspectsLootCriteriaItems);
  m_SkillLootCriteria = std::move(record.skillsLootCriteriaItems);
  m_SkillBases = std::move(skillBases);
  m_CharacterSkills = std::move(characterSkills);
  // Set last, once tables and derived maps agree.
  m_IsLoaded = true;
}

// Parsing finishes before Load begins, so an exception from it leaves the current contents as they
// were.
void GameDatabase::LoadFromJson(std::string_view document) { Load(Json::Parse<StructGameDatabase>(document)); }

void GameDatabase::Reset() {
  // Cleared first, so the flag does not claim loaded data while the tables are being emptied.
  m_IsLoaded = false;
  m_Skills.Clear();
  m_StatusEffects.Clear();
  m_Masteries.Clear();
  m_Powers.Clear();
  m_Characters.Clear();
  m_Chests.Clear();
  m_Costs.Clear();
  m_Avatars.Clear();
  m_Emotes.Clear();
  m_Quests.Clear();
  m_Runes.Clear();
  m_Perks.Clear();
  m_Heroes.Clear();
  m_ElementResistances.reset();
  m_PowerTiers.reset();
  m_PowerModificationChances.reset();
  m_TutorialConfigs.reset();
  m_RaidScaling.reset();
  m_Rarities.reset();
  m_HeroAspectLootCriteria.reset();
  m_SkillLootCriteria.reset();
  // The keys are addresses of entries cleared above. Left in place, they could match a new entry
  // that happens to land at the same address.
  m_SkillBases.clear();
  m_CharacterSkills.clear();
}

// The enum's number is the position in the array: with five rarities, 4 is the last valid value
// and 5 throws, as do negative values. The optional is tested first because the size cannot be
// read without it. The reference points into the database, so it must not be kept across a Load or
// Reset.
const Rarity& GameDatabase::GetRarity(RarityType rarity) const {
  const auto index = static_cast<std::size_t>(rarity);
  if (!m_Rarities || static_cast<int32_t>(rarity) < 0 || index >= m_Rarities->size()) {
    throw std::out_of_range("the game database has no rarity " + std::to_string(static_cast<int32_t>(rarity)));
  }
  return (*m_Rarities)[index];
}

// Indexed by element in the same way, so the array has to list its entries in the order of the
// enum's values.
const Raid::ElementResistances& GameDatabase::GetElementResistances(Element element) const {
  const auto index = static_cast<std::size_t>(element);
  if (!m_ElementResistances || static_cast<int32_t>(element) < 0 || index >= m_ElementResistances->size()) {
    throw std::out_of_range("the game database has no element resistances for element " +
                            std::to_string(static_cast<int32_t>(element)));
  }
  return (*m_ElementResistances)[index];
}

}  // namespace Raid
