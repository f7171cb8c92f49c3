/*
 * Reads the shop's items and sends purchases, each as one request through RestClientHelper. Reads
 * put the item id and currency into the URL, while purchases put the whole item and the currency
 * into a body built by one shared helper. Nothing is kept between calls; the callbacks are moved
 * on and the resulting call is returned.
 */
#include "net/endpoints/shop_api.h"

#include <utility>

#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"

namespace net {

namespace {

// Both purchase methods use this, so their bodies have the same form and only the path tells a
// daily item from another.
Model::PurchaseShopItemRequest Purchase(const Model::ShopItemInstanceData& item, Raid::CurrencyType currency) {
  Model::PurchaseShopItemRequest request;
  request.shopItem = item;
  request.currency = currency;
  return request;
}

}  // namespace

BackendCall<Model::VornResponse<Model::GetShopItemsResponse>> ShopApi::GetShopItems(
    TypedSuccess<Model::VornResponse<Model::GetShopItemsResponse>> success, Failure failure) {
  return RestClientHelper::Get<Model::VornResponse<Model::GetShopItemsResponse>>("shop/items", std::move(success),
                                                                                 std::move(failure));
}

BackendCall<ShopApi::ItemReply> ShopApi::GetShopItem(const std::string& shopItemId, Raid::CurrencyType currency,
                                                     TypedSuccess<ItemReply> success, Failure failure) {
  // The id is encoded as a path segment, so a question mark inside it becomes %3F and cannot start
  // the query before "?currency=".
  return RestClientHelper::Get<ItemReply>(
      "shop/items/" + EncodePathSegment(shopItemId) + "?currency=" + QueryEnum(currency), std::move(success),
      std::move(failure));
}

BackendCall<ShopApi::ItemReply> ShopApi::PurchaseDailyItem(const Model::ShopItemInstanceData& item,
                                                           Raid::CurrencyType currency, TypedSuccess<ItemReply> success,
                                                           Failure failure) {
  return RestClientHelper::Post<ItemReply>("shop/dailyitem/purchase", Purchase(item, currency), std::move(success),
                                           std::move(failure));
}

BackendCall<ShopApi::ItemReply> ShopApi::PurchaseItem(const Model::ShopItemInstanceData& item,
                                                      Raid::CurrencyType currency, TypedSuccess<ItemReply> success,
                                                      Failure failure) {
  // The purchase routes use the singular "item", unlike the "shop/items" of the reads.
  return RestClientHelper::Post<ItemReply>("shop/item/purchase", Purchase(item, currency), std::move(success),
                                           std::move(failure));
}

}  // namespace net
