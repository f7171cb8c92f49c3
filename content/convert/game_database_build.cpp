// The simulator's game database from every loaded definition, in the order
// of the record's tables.
#include <algorithm>

#include "content/convert/configuration_fill.h"
#include "content/convert/sim_data_converter.h"
#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/cost_def.h"
#include "content/defs/element_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/mastery_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/power_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/rune_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/log/game_log.h"

namespace SimDataConverter {

namespace {

// Gives one record per definition, in the same order. The pointers are dereferenced unchecked, so
// the list must hold no nulls; definitions that may be unfit have to be filtered out beforehand.
template <class T, class Convert>
auto ConvertAll(const std::vector<const T*>& defs, Convert convert) {
  // The operand of decltype is never evaluated, so `defs.front()` is not called and an empty list
  // simply gives an empty table.
  std::vector<decltype(convert(*defs.front()))> out;
  out.reserve(defs.size());
  for (const T* def : defs) out.push_back(convert(*def));
  return out;
}

// Expects a sentence without its ending, as the two fault finders return it: "Chest chest_0002 of
// a custom type has no custom loot" becomes one full line.
void LogLeftOut(const std::string& fault) {
  GameUtils::GameLog::LogError(fault + "; it is left out of the game database", true);
}

// The variants that can go into the database; the others are logged.
std::vector<const HeroVariantDef*> SoundVariants(const std::vector<const HeroVariantDef*>& variants) {
  std::vector<const HeroVariantDef*> sound;
  for (const HeroVariantDef* variant : variants) {
    if (std::optional<std::string> fault = FindHeroVariantFault(*variant)) {
      LogLeftOut(*fault);
      continue;
    }
    sound.push_back(variant);
  }
  return sound;
}

}  // namespace

// Returns the first fault only. The parent is checked before the skills because the six slots are
// reached through it.
std::optional<std::string> FindHeroVariantFault(const HeroVariantDef& variant) {
  const HeroDef* hero = variant.m_ParentHero.Get();
  if (hero == nullptr) return "Hero variant " + variant.m_Id + " has no parent hero";
  // The list holds the addresses of the links, so no link is copied. A hero that lacks several
  // skills still gives one message, since the first empty slot returns.
  for (const DefLink<SkillDef>* slot : {&hero->m_DefaultSkill1, &hero->m_DefaultSkill2, &hero->m_DefaultSkill3,
                                        &hero->m_DefaultSkill4, &hero->m_DefaultSkill5, &hero->m_DefaultSkill6}) {
    if (slot->Get() == nullptr) {
      return "Hero variant " + variant.m_Id + " belongs to hero " + hero->m_Id + ", which lacks one of its six skills";
    }
  }
  return std::nullopt;
}

// Custom loot is demanded of the two custom types only; a chest of another type passes without it.
std::optional<std::string> FindChestFault(const ChestDef& chest) {
  const bool custom = chest.m_Type == Raid::ChestType::CUSTOM || chest.m_Type == Raid::ChestType::MIXED_STANDARD_CUSTOM;
  if (custom && !chest.m_CustomLoot) return "Chest " + chest.m_Id + " of a custom type has no custom loot";
  return std::nullopt;
}

// Needs the definitions to be loaded already, as all tables are read through the look-up. Nothing
// is kept between calls: each builds a new record and logs the left-out definitions again.
Raid::StructGameDatabase CreateGameDatabase() {
  const GameDataLookup& data = GameUtils::GameData();
  Raid::StructGameDatabase db;

  std::vector<Raid::SkillCreationData> skills;
  // Kept in a variable because the list is walked twice, here and for the skill loot criteria
  // further down.
  const std::vector<const SkillDef*> skillDefs = data.GetAllSkills();
  for (const SkillDef* def : skillDefs) {
    skills.push_back(CreateSkillCreationData(*def));
    // The id is checked on the finished record. A skill without one is logged but keeps its row,
    // unlike an unfit variant or chest.
    if (!skills.back().m_SkillDefId) GameUtils::GameLog::LogError("Skill with null id, name: " + def->Name, true);
  }
  db.skillsCreationData = std::move(skills);

  std::vector<Raid::StatusEffectRecord> statusEffects;
  // The converter answers none only for a null definition, so the dereference relies on the
  // look-up listing no nulls.
  for (const StatusEffectDef* def : data.GetAllStatusEffects()) statusEffects.push_back(*CreateStatusEffectRecord(def));
  db.statusEffects = std::move(statusEffects);

  db.masteries = ConvertAll(data.GetAllMasteries(), [](const MasteryDef& d) { return CreateMastery(d); });
  db.powers = ConvertAll(data.GetAllPowers(), [](const PowerDef& d) { return CreatePower(d); });

  // Filtered once and used for three tables: characters, heroes and aspect loot criteria. A
  // variant left out is therefore missing from all of them, and its fault is logged once per
  // build.
  const std::vector<const HeroVariantDef*> variants = SoundVariants(data.GetAllHeroVariants());
  std::vector<Raid::CharacterCreationData> characters;
  for (const HeroVariantDef* variant : variants) characters.push_back(CreateHeroCharacterData(*variant));
  // Enemies share the characters table with the variants and follow them, so an enemy id must not
  // equal a variant id.
  for (const EnemyDef* enemy : data.GetAllEnemies()) characters.push_back(CreateEnemyCharacterData(*enemy));
  db.charactersCreationData = std::move(characters);

  std::vector<Raid::Chest> chests;
  for (const ChestDef* chest : data.GetAllChests()) {
    if (std::optional<std::string> fault = FindChestFault(*chest)) {
      LogLeftOut(*fault);
      continue;
    }
    chests.push_back(CreateChest(*chest));
  }
  db.chests = std::move(chests);

  // Sorted on the list the look-up handed out, with a strict order so that
  // equal elements keep their relative order.
  std::vector<const ElementDef*> elements = data.GetAllElements();
  // Orders by the enumerator's numeric value. Only the local vector of pointers is rearranged; the
  // definitions stay where they are.
  std::stable_sort(elements.begin(), elements.end(),
                   [](const ElementDef* a, const ElementDef* b) { return a->m_Element < b->m_Element; });
  // The converter gets the extra damage but not the element it belongs to, so the sort above is
  // what ties a row's position to its element.
  db.elementResistances =
      ConvertAll(elements, [](const ElementDef& d) { return CreateElementResistances(d.m_ExtraDamage); });

  FillConfigurationTables(db);

  std::vector<const RarityDef*> rarities = data.GetAllRarities();
  std::stable_sort(rarities.begin(), rarities.end(),
                   [](const RarityDef* a, const RarityDef* b) { return a->m_Rarity < b->m_Rarity; });
  db.rarities = ConvertAll(rarities, [](const RarityDef& d) { return CreateRarity(d); });

  db.heroes = ConvertAll(variants, [](const HeroVariantDef& d) { return CreateHeroVariantData(d); });
  std::vector<Raid::LootCriteriaItem> aspectCriteria;
  for (const HeroVariantDef* variant : variants) {
    if (variant->m_HasLootCriteria) aspectCriteria.push_back(CreateHeroVariantLootCriteriaItem(*variant));
  }
  db.heroAspectsLootCriteriaItems = std::move(aspectCriteria);
  std::vector<Raid::LootCriteriaItem> skillCriteria;
  for (const SkillDef* skill : skillDefs) {
    // Both flags are needed: a skill with loot criteria that is not collectable gets no row.
    if (skill->m_IsCollectable && skill->m_HasLootCriteria)
      skillCriteria.push_back(CreateSkillLootCriteriaItem(*skill));
  }
  db.skillsLootCriteriaItems = std::move(skillCriteria);

  db.costs = ConvertAll(data.GetAllCosts(), [](const CostDef& d) { return d.ToSimCost(); });
  db.avatars = ConvertAll(data.GetAllAvatars(), [](const AvatarDef& d) { return d.ToSimData(); });
  db.emotes = ConvertAll(data.GetAllEmotes(), [](const EmoteDef& d) { return d.ToSimData(); });
  db.quests = ConvertAll(data.GetAllQuests(), [](const QuestDef& d) { return CreateQuest(d); });
  db.runes = ConvertAll(data.GetAllRunes(), [](const RuneDef& d) { return CreateRune(d); });
  db.perks = ConvertAll(data.GetAllPerks(), [](const PerkDef& d) { return CreatePerk(d); });
  return db;
}

}  // namespace SimDataConverter
