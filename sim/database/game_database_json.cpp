/*
 * Ties the member names of the game database document to the fields of the records that hold them.
 * Each template below passes a record's name and field pairs to a visitor, and the macro lines at
 * the end join each template to its record type. Because the visitor and the record are template
 * parameters, a list fixes names and order but not what is done with them. The outermost list is
 * the document itself, whose tables lead to the smaller records listed before it.
 */
#include "sim/database/game_database_json.h"

#include "sim/json/json_fields.h"
#include "sim/records/character_stats_json.h"
#include "sim/records/economy_json.h"
#include "sim/records/loot_json.h"
#include "sim/records/power_json.h"
#include "sim/records/skill_creation_data_json.h"
#include "sim/records/skill_records_json.h"

namespace Raid {
namespace {

// The skill ids are read as plain ids. Whether the skill table holds them is not settled here but
// at load, where an id that the table lacks gives a null entry in CharacterSkillRecords.
template <class V, class R>
void CharacterCreationFields(V& visit, R& r) {
  visit("m_BaseStats", r.m_BaseStats);
  visit("m_StatsProgression", r.m_StatsProgression);
  visit("m_ExtraProgression", r.m_ExtraProgression);
  visit("m_SkillDefaultIds", r.m_SkillDefaultIds);
  visit("m_Movesets", r.m_Movesets);
  visit("m_PassiveSkillId", r.m_PassiveSkillId);
  visit("m_UltimateSkillId", r.m_UltimateSkillId);
  visit("m_StartingStatusEffects", r.m_StartingStatusEffects);
  visit("m_Name", r.m_Name);
  visit("m_DefId", r.m_DefId);
  visit("m_HeroVariantDefId", r.m_HeroVariantDefId);
  visit("m_IsHero", r.m_IsHero);
  visit("m_BossIdName", r.m_BossIdName);
  visit("m_IsImmortal", r.m_IsImmortal);
  visit("m_Element", r.m_Element);
  visit("m_CharacterAI", r.m_CharacterAI);
  visit("m_DropGold", r.m_DropGold);
  visit("m_DropChance", r.m_DropChance);
  visit("m_DropChest", r.m_DropChest);
  visit("m_ItemFilters", r.m_ItemFilters);
  visit("m_LevelPerks", r.m_LevelPerks);
  visit("m_QuestPerks", r.m_QuestPerks);
}

template <class V, class R>
void PowerTierDataFields(V& visit, R& r) {
  visit("m_PowerRarity", r.m_PowerRarity);
  visit("m_Chance", r.m_Chance);
}

// The single member still makes this an object in the document, {"m_Tiers": ...}, and not a bare
// array.
template <class V, class R>
void PowerTiersByOfferFields(V& visit, R& r) {
  visit("m_Tiers", r.m_Tiers);
}

template <class V, class R>
void PowerTiersByEloFields(V& visit, R& r) {
  visit("m_Elo", r.m_Elo);
  visit("m_TiersByOffer", r.m_TiersByOffer);
}

// These names have no m_ prefix, as the document writes the pairs that way:
// {"Key":1200,"Value":[50,30,20]} becomes the record {1200, {50, 30, 20}}.
template <class V, class R>
void PowerModificationChanceFields(V& visit, R& r) {
  visit("Key", r.Key);
  visit("Value", r.Value);
}

template <class V, class R>
void RaidScalingTierFields(V& visit, R& r) {
  visit("m_League", r.m_League);
  visit("m_Division", r.m_Division);
  visit("m_Percentage", r.m_Percentage);
}

template <class V, class R>
void TutorialHeroFields(V& visit, R& r) {
  visit("m_HeroDefId", r.m_HeroDefId);
  visit("m_IsPlayer", r.m_IsPlayer);
  visit("m_Stats", r.m_Stats);
  visit("m_Element", r.m_Element);
  visit("m_SkillsOrder", r.m_SkillsOrder);
  visit("m_StartingCards", r.m_StartingCards);
}

template <class V, class R>
void ActionDataFields(V& visit, R& r) {
  visit("m_SkillDefId", r.m_SkillDefId);
  visit("m_TargetDefId", r.m_TargetDefId);
}

// The same shape as an action, with an item id in the place of the skill id. Nothing in the object
// names its type, so the member that holds it decides which record is read.
template <class V, class R>
void ItemChoiceFields(V& visit, R& r) {
  visit("m_ItemDefId", r.m_ItemDefId);
  visit("m_TargetDefId", r.m_TargetDefId);
}

template <class V, class R>
void EnemyActionsFields(V& visit, R& r) {
  visit("m_Round", r.m_Round);
  visit("m_Actions", r.m_Actions);
  visit("m_ItemChoice", r.m_ItemChoice);
}

// The id of a tutorial, such as "raid_0008", is not among these members: it is the key of the map
// that holds the record. Members may be left out, so {"m_SkipItems":true} is a complete entry.
template <class V, class R>
void TutorialConfigFields(V& visit, R& r) {
  visit("m_ChestDefId", r.m_ChestDefId);
  visit("m_TutorialIndex", r.m_TutorialIndex);
  visit("m_Player1GoesSecond", r.m_Player1GoesSecond);
  visit("m_SkipMulligan", r.m_SkipMulligan);
  visit("m_SkipItems", r.m_SkipItems);
  visit("m_DisableUltimates", r.m_DisableUltimates);
  visit("m_SmallFirstOffer", r.m_SmallFirstOffer);
  visit("m_ForcedItems", r.m_ForcedItems);
  visit("m_HeroesConfig", r.m_HeroesConfig);
  visit("m_EnemyActions", r.m_EnemyActions);
}

// The quoted names are the document's own and mix two styles, four of them with an m_ prefix, so
// they must not be made uniform. The order follows StructGameDatabase. A table added to that
// record needs its line here too, or it stays absent after reading and the loader refuses the
// document.
template <class V, class R>
void GameDatabaseFields(V& visit, R& r) {
  visit("skillsCreationData", r.skillsCreationData);
  visit("statusEffects", r.statusEffects);
  visit("masteries", r.masteries);
  visit("powers", r.powers);
  visit("charactersCreationData", r.charactersCreationData);
  visit("elementResistances", r.elementResistances);
  visit("m_PowersTierData", r.m_PowersTierData);
  visit("m_PowersModificationChances", r.m_PowersModificationChances);
  visit("m_TutorialConfigs", r.m_TutorialConfigs);
  visit("m_RaidScalingData", r.m_RaidScalingData);
  visit("rarities", r.rarities);
  visit("costs", r.costs);
  visit("avatars", r.avatars);
  visit("emotes", r.emotes);
  visit("quests", r.quests);
  visit("runes", r.runes);
  visit("perks", r.perks);
  visit("heroes", r.heroes);
  visit("chests", r.chests);
  visit("heroAspectsLootCriteriaItems", r.heroAspectsLootCriteriaItems);
  visit("skillsLootCriteriaItems", r.skillsLootCriteriaItems);
}

}  // namespace

// One line for each record that the header declares. A new record needs its field list above, its
// line here and its declaration in the header.
RAID_JSON_RECORD(CharacterCreationData, CharacterCreationFields)
RAID_JSON_RECORD(PowerTierData, PowerTierDataFields)
RAID_JSON_RECORD(PowerTiersByOffer, PowerTiersByOfferFields)
RAID_JSON_RECORD(PowerTiersByElo, PowerTiersByEloFields)
RAID_JSON_RECORD(PowerModificationChance, PowerModificationChanceFields)
RAID_JSON_RECORD(RaidScalingTier, RaidScalingTierFields)
RAID_JSON_RECORD(TutorialHeroConfig, TutorialHeroFields)
RAID_JSON_RECORD(TutorialConfig::ActionData, ActionDataFields)
RAID_JSON_RECORD(TutorialConfig::ItemChoiceData, ItemChoiceFields)
RAID_JSON_RECORD(TutorialConfig::EnemyActions, EnemyActionsFields)
RAID_JSON_RECORD(TutorialConfig, TutorialConfigFields)
RAID_JSON_RECORD(StructGameDatabase, GameDatabaseFields)

}  // namespace Raid
