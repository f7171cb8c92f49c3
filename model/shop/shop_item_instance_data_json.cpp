/*
 * Lists the JSON keys of the shop item record and of the items it contains, and registers both
 * with the record macros. Each visitor template pairs a key with the member it stands for, so the
 * same list works for whatever visitor and record type it is given.
 */
#include "model/shop/shop_item_instance_data.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void ShopItemFields(V& visit, R& r) {
  visit("m_ItemId", r.m_ItemId);
  visit("m_ItemAmount", r.m_ItemAmount);
  visit("m_ItemType", r.m_ItemType);
}

template <class V, class R>
void ShopItemInstanceFields(V& visit, R& r) {
  // The fields inherited from the base document are visited first, then the shop item's own. A
  // member left out of this list is not part of the visited JSON form.
  InstanceDataFields(visit, r);
  visit("m_Name", r.m_Name);
  visit("m_Description", r.m_Description);
  visit("m_Rarity", r.m_Rarity);
  visit("m_CustomImageId", r.m_CustomImageId);
  visit("m_Type", r.m_Type);
  visit("m_Size", r.m_Size);
  visit("m_FeaturedSize", r.m_FeaturedSize);
  visit("m_Flag", r.m_Flag);
  visit("m_Priority", r.m_Priority);
  visit("m_VisualChest", r.m_VisualChest);
  visit("m_Items", r.m_Items);
  visit("m_Discount", r.m_Discount);
  visit("m_Costs", r.m_Costs);
  visit("m_Available", r.m_Available);
  visit("m_LimitedTime", r.m_LimitedTime);
  visit("m_OneTime", r.m_OneTime);
  visit("m_DisappearOnPurchase", r.m_DisappearOnPurchase);
  visit("m_ActivationDate", r.m_ActivationDate);
  visit("m_StartDate", r.m_StartDate);
  visit("m_EndDate", r.m_EndDate);
  visit("m_ScheduleTime", r.m_ScheduleTime);
  visit("m_MinElo", r.m_MinElo);
  visit("m_AvailabilityPeriod", r.m_AvailabilityPeriod);
  visit("m_ExternalIds", r.m_ExternalIds);
  visit("m_DailyDealSlot", r.m_DailyDealSlot);
  visit("m_AlreadyBought", r.m_AlreadyBought);
}

}  // namespace

// The shop item record holds a list of ShopItem in m_Items, so the contained type needs its own
// field list as well.
RAID_JSON_RECORD(ShopItemInstanceData::ShopItem, ShopItemFields)
RAID_JSON_RECORD(ShopItemInstanceData, ShopItemInstanceFields)

}  // namespace Model
