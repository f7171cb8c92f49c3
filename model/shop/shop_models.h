// The reply that lists the shop and the body that buys one item with one
// currency (written as its number).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/json/date_time_offset.h"
#include "model/shop/daily_offer_instance_data.h"
#include "model/shop/shop_item_instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"

namespace Model {

// A null m_DailyOffers is no daily offer.
class GetShopItemsResponse {
 public:
  std::optional<std::string> m_ShopToken;
  std::optional<std::string> m_ShopCurrency;
  std::optional<DateTimeOffset> m_TolkUpdateTime;
  std::optional<DailyOfferInstanceData> m_DailyOffers;
  std::optional<std::vector<ShopItemInstanceData>> m_ShopItems;
};

class PurchaseShopItemRequest {
 public:
  std::optional<ShopItemInstanceData> shopItem;
  Raid::CurrencyType currency = Raid::CurrencyType::UNDEFINED;
};

RAID_JSON_DECLARE(GetShopItemsResponse)
RAID_JSON_DECLARE(PurchaseShopItemRequest)

}  // namespace Model
