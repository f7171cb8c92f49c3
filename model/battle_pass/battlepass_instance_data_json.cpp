/*
 * Pairs every member of the three pass records with its JSON name. Each field list is a template
 * on the visitor and on the record, so one list can bind to a const or a mutable record.
 */
#include "model/battle_pass/battlepass_instance_data.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void ItemFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Amount", r.m_Amount);
  visit("m_Id", r.m_Id);
}

// m_Item is a record itself, so visiting it relies on the Item registration below as well as on
// this list.
template <class V, class R>
void RewardFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_ExpRequired", r.m_ExpRequired);
  visit("m_Description", r.m_Description);
  visit("m_Item", r.m_Item);
}

template <class V, class R>
void BattlepassFields(V& visit, R& r) {
  visit("m_Id", r.m_Id);
  visit("m_Name", r.m_Name);
  visit("m_CustomImageId", r.m_CustomImageId);
  visit("m_StartDate", r.m_StartDate);
  visit("m_EndDate", r.m_EndDate);
  visit("m_Rewards", r.m_Rewards);
  visit("m_PremiumShopItemId", r.m_PremiumShopItemId);
  visit("m_VIPShopItemId", r.m_VIPShopItemId);
  visit("m_UpgradeShopItemId", r.m_UpgradeShopItemId);
}

}  // namespace

// These three registrations match the three declarations in the header; a new nested record needs
// both.
RAID_JSON_RECORD(BattlepassInstanceData::Item, ItemFields)
RAID_JSON_RECORD(BattlepassInstanceData::Reward, RewardFields)
RAID_JSON_RECORD(BattlepassInstanceData, BattlepassFields)

}  // namespace Model
