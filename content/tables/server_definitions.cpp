/*
 * Names the JSON keys of the chest, hero and daily-offer records, and turns two kinds of
 * definition into those records. The definitions point at chest definitions, while the records
 * carry chest ids as text, so each ToRecord walks its definition and swaps every pointer for an id
 * through IdOf. The result is a separate record built from scratch; the definition is left
 * unchanged.
 */
#include "content/tables/server_definitions.h"

#include "sim/records/loot_json.h"

namespace {

template <class V, class R>
void SpecialChestEntryFields(V& visit, R& r) {
  visit("m_ChestId", r.m_ChestId);
  visit("m_RequiredTrophies", r.m_RequiredTrophies);
  visit("m_InitialChance", r.m_InitialChance);
  visit("m_IncrementalAmount", r.m_IncrementalAmount);
}

template <class V, class R>
void ChestCycleFields(V& visit, R& r) {
  visit("m_SpecialChests", r.m_SpecialChests);
  visit("m_ChestCycle", r.m_ChestCycle);
}

// `m_ChestCycle` is a record of its own whose list has the same name, so the chest ids sit one
// level deeper, under `m_ChestCycle` inside `m_ChestCycle`.
template <class V, class R>
void SkullCheckpointFields(V& visit, R& r) {
  visit("m_Skulls", r.m_Skulls);
  visit("m_ChestCycle", r.m_ChestCycle);
  visit("m_TutorialChestId", r.m_TutorialChestId);
}

template <class V, class R>
void RarityStructureFields(V& visit, R& r) {
  visit("m_Rarity", r.m_Rarity);
  visit("m_Chance", r.m_Chance);
}

template <class V, class R>
void HeroDefaultDataFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Name", r.m_Name);
  visit("m_UnlockELO", r.m_UnlockELO);
  visit("m_DefaultVariantId", r.m_DefaultVariantId);
  visit("m_DefaultSkillIds", r.m_DefaultSkillIds);
}

template <class V, class R>
void SlotTypeFields(V& visit, R& r) {
  visit("m_SlotType", r.m_SlotType);
  visit("m_ChestDefId", r.m_ChestDefId);
  visit("m_Chance", r.m_Chance);
}

template <class V, class R>
void ShopSlotConfigFields(V& visit, R& r) {
  visit("m_SlotTypeArray", r.m_SlotTypeArray);
  visit("m_RarityArray", r.m_RarityArray);
  visit("m_Free", r.m_Free);
  visit("m_Currency", r.m_Currency);
}

template <class V, class R>
void ShopSlotFields(V& visit, R& r) {
  visit("m_UnlockMinELO", r.m_UnlockMinELO);
  visit("m_ShopSlotConfigs", r.m_ShopSlotConfigs);
}

template <class V, class R>
void DailyOffersFields(V& visit, R& r) {
  visit("m_LootCriteriaFilter", r.m_LootCriteriaFilter);
  visit("m_ShopSlots", r.m_ShopSlots);
}

// A null chest gives an empty id instead of being dropped, so lists built with it keep their
// length and order.
std::string IdOf(const ChestDef* chest) { return chest != nullptr ? chest->m_Id : std::string(); }

}  // namespace

CONTENT_JSON_RECORD(SpecialChestEntry, SpecialChestEntryFields)
CONTENT_JSON_RECORD(ChestCycle, ChestCycleFields)
CONTENT_JSON_RECORD(SkullCheckpoint, SkullCheckpointFields)
CONTENT_JSON_RECORD(RarityStructure, RarityStructureFields)
CONTENT_JSON_RECORD(HeroDefaultData, HeroDefaultDataFields)
CONTENT_JSON_RECORD(DailyOffers::SlotTypeStructure, SlotTypeFields)
CONTENT_JSON_RECORD(DailyOffers::ShopSlotConfig, ShopSlotConfigFields)
CONTENT_JSON_RECORD(DailyOffers::ShopSlot, ShopSlotFields)
CONTENT_JSON_RECORD(DailyOffers, DailyOffersFields)

SkullCheckpoint SkullCheckpointSDef::ToRecord() const {
  SkullCheckpoint record;
  record.m_Skulls = m_Skulls;
  // A cycle of chest A, null, chest B becomes three ids with the middle one empty, so later chests
  // keep their positions.
  for (const ChestDef* chest : m_ChestCycle) record.m_ChestCycle.m_ChestCycle.push_back(IdOf(chest));
  for (const SpecialChest& special : m_SpecialChests) {
    // The values are matched by position, so their order must follow the member order of the
    // record's entry type: chest id, required trophies, initial chance, incremental amount.
    record.m_ChestCycle.m_SpecialChests.push_back(
        {IdOf(special.m_ChestType), special.m_RequiredTrophies, special.m_InitialChance, special.m_IncrementalAmount});
  }
  // Without a tutorial chest the record keeps its default id.
  if (m_TutorialChest != nullptr) record.m_TutorialChestId = m_TutorialChest->m_Id;
  return record;
}

// Rebuilds the three nested levels of slots, configurations and slot types from the inside out,
// each in its original order. Slot types need the conversion, because they are what refers to
// chests.
DailyOffers DailyOffersSDef::ToRecord() const {
  DailyOffers record;
  // The filter is converted to the simulator's form, the one the record stores.
  record.m_LootCriteriaFilter = m_LootCriteriaFilter.ToSimFilter();
  for (const ShopSlot& slot : m_ShopSlots) {
    DailyOffers::ShopSlot out;
    out.m_UnlockMinELO = slot.m_UnlockMinELO;
    for (const ShopSlotConfig& config : slot.m_ShopSlotConfigs) {
      DailyOffers::ShopSlotConfig outConfig;
      for (const SlotTypeStructure& type : config.m_SlotTypeArray) {
        // Also filled by position: slot type, chest id, chance.
        outConfig.m_SlotTypeArray.push_back({type.m_SlotType, IdOf(type.m_ChestDef), type.m_Chance});
      }
      outConfig.m_RarityArray = config.m_RarityArray;
      outConfig.m_Free = config.m_Free;
      outConfig.m_Currency = config.m_Currency;
      // The finished configuration is moved to spare copying its arrays; a fresh one is declared
      // on each pass, so nothing carries over to the next.
      out.m_ShopSlotConfigs.push_back(std::move(outConfig));
    }
    record.m_ShopSlots.push_back(std::move(out));
  }
  return record;
}
