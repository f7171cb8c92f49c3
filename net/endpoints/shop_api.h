// `ShopApi`: the in-game shop for the game's own currencies: the listing, one
// item priced in a currency, and the purchases of a daily or a plain item.
// A currency goes into a query by its member name and into a body as its
// number.
#pragma once

#include <string>

#include "model/replies/vorn_response.h"
#include "model/shop/shop_item_instance_data.h"
#include "model/shop/shop_models.h"
#include "net/rest/rest_outcome.h"
#include "sim/records/enums.h"

namespace net {

class ShopApi {
 public:
  using ItemReply = Model::VornResponse<Model::ShopItemInstanceData>;

  // GET "shop/items".
  static BackendCall<Model::VornResponse<Model::GetShopItemsResponse>> GetShopItems(
      TypedSuccess<Model::VornResponse<Model::GetShopItemsResponse>> success = {}, Failure failure = {});
  // GET "shop/items/{id}?currency={name}".
  static BackendCall<ItemReply> GetShopItem(const std::string& shopItemId, Raid::CurrencyType currency,
                                            TypedSuccess<ItemReply> success = {}, Failure failure = {});
  // POST "shop/dailyitem/purchase" with the whole item and the currency.
  static BackendCall<ItemReply> PurchaseDailyItem(const Model::ShopItemInstanceData& item, Raid::CurrencyType currency,
                                                  TypedSuccess<ItemReply> success = {}, Failure failure = {});
  // POST "shop/item/purchase" with the whole item and the currency.
  static BackendCall<ItemReply> PurchaseItem(const Model::ShopItemInstanceData& item, Raid::CurrencyType currency,
                                             TypedSuccess<ItemReply> success = {}, Failure failure = {});
};

}  // namespace net
