/*
 * Pairs each loot, chest and reward record with a function template that names its members to a
 * visitor one after another. The visitor and the record type are both template parameters, so one
 * list can serve a const record being written and a mutable one being filled. The RAID_JSON_RECORD
 * lines at the end tie each list to its type, one for each RAID_JSON_DECLARE in the header. The
 * strings are the JSON keys, so a member added to a record must be added to its list too, or it
 * stays out of the JSON form.
 */
#include "sim/records/loot_json.h"

#include "sim/json/json_fields.h"

namespace Raid {
namespace {

template <class V, class R>
void LootItemFields(V& visit, R& r) {
  visit("m_ItemRarity", r.m_ItemRarity);
  visit("m_ItemType", r.m_ItemType);
  visit("m_Amount", r.m_Amount);
  visit("m_RewardDefId", r.m_RewardDefId);
}

template <class V, class R>
void LootFields(V& visit, R& r) {
  visit("m_ChestId", r.m_ChestId);
  // The list is optional, so a null list and an empty one are two different values of a Loot.
  visit("m_LootItems", r.m_LootItems);
}

// The keys are m_Type and m_Rarity where LootItem has m_ItemType and m_ItemRarity, so the JSON of
// the two records is not interchangeable.
template <class V, class R>
void LootGroupFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Rarity", r.m_Rarity);
  visit("m_Amount", r.m_Amount);
}

template <class V, class R>
void ItemFields(V& visit, R& r) {
  visit("m_ItemId", r.m_ItemId);
  visit("m_ItemAmount", r.m_ItemAmount);
  visit("m_ItemType", r.m_ItemType);
}

template <class V, class R>
void RewardFields(V& visit, R& r) {
  visit("m_ELO", r.m_ELO);
  visit("m_Items", r.m_Items);
}

template <class V, class R>
void FilterFields(V& visit, R& r) {
  visit("m_Editions", r.m_Editions);
}

template <class V, class R>
void CriteriaItemFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Rarity", r.m_Rarity);
  visit("m_Editions", r.m_Editions);
  visit("m_Season", r.m_Season);
  visit("m_Battlepass", r.m_Battlepass);
  visit("m_ELONeeded", r.m_ELONeeded);
}

template <class V, class R>
void SkillSlotFields(V& visit, R& r) {
  visit("m_Amount", r.m_Amount);
  visit("m_Slots", r.m_Slots);
  visit("m_Rarity", r.m_Rarity);
}

// Has the same keys as LootGroupFields but a list of its own, so the JSON of a chest slot can
// change without touching the loot summary.
template <class V, class R>
void SlotFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Rarity", r.m_Rarity);
  visit("m_Amount", r.m_Amount);
}

template <class V, class R>
void LootSlotsFields(V& visit, R& r) {
  visit("m_MinELO", r.m_MinELO);
  visit("m_MinLeague", r.m_MinLeague);
  visit("m_MinDivision", r.m_MinDivision);
  visit("m_MaximumNumberSlots", r.m_MaximumNumberSlots);
  visit("m_MaximumNumberSkillCopies", r.m_MaximumNumberSkillCopies);
  visit("m_SoftCurrencyDrop", r.m_SoftCurrencyDrop);
  visit("m_SkillSlots", r.m_SkillSlots);
  visit("m_Slots", r.m_Slots);
}

template <class V, class R>
void ChestFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Rarity", r.m_Rarity);
  visit("m_CostExtraChest", r.m_CostExtraChest);
  visit("m_Type", r.m_Type);
  visit("m_LootCriteriaFilter", r.m_LootCriteriaFilter);
  visit("m_LootSlots", r.m_LootSlots);
  visit("m_CustomLootSlots", r.m_CustomLootSlots);
}

}  // namespace

// The field functions live in the unnamed namespace above, so these registrations have to stay in
// the same source file.
RAID_JSON_RECORD(LootItem, LootItemFields)
RAID_JSON_RECORD(Loot, LootFields)
RAID_JSON_RECORD(Loot::LootGroup, LootGroupFields)
RAID_JSON_RECORD(Item, ItemFields)
RAID_JSON_RECORD(RewardPerELO, RewardFields)
RAID_JSON_RECORD(LootCriteriaFilter, FilterFields)
RAID_JSON_RECORD(LootCriteriaItem, CriteriaItemFields)
RAID_JSON_RECORD(Chest::SkillSlot, SkillSlotFields)
RAID_JSON_RECORD(Chest::Slot, SlotFields)
RAID_JSON_RECORD(Chest::LootSlots, LootSlotsFields)
RAID_JSON_RECORD(Chest, ChestFields)

}  // namespace Raid
