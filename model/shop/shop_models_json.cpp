/*
 * Lists the JSON keys of the shop listing reply and of the purchase request, and registers both
 * records.
 */
#include "model/shop/shop_models.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void GetShopItemsResponseFields(V& visit, R& r) {
  visit("m_ShopToken", r.m_ShopToken);
  visit("m_ShopCurrency", r.m_ShopCurrency);
  visit("m_TolkUpdateTime", r.m_TolkUpdateTime);
  visit("m_DailyOffers", r.m_DailyOffers);
  visit("m_ShopItems", r.m_ShopItems);
}

// These keys carry no m_ prefix, unlike those of the reply above, so the two styles must not be
// unified.
template <class V, class R>
void PurchaseShopItemRequestFields(V& visit, R& r) {
  visit("shopItem", r.shopItem);
  visit("currency", r.currency);
}

}  // namespace

RAID_JSON_RECORD(GetShopItemsResponse, GetShopItemsResponseFields)
RAID_JSON_RECORD(PurchaseShopItemRequest, PurchaseShopItemRequestFields)

}  // namespace Model
