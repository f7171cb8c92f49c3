// How the shop's list becomes its tabs: which items get a slot, the sort
// order of each tab (each a strict weak order that ends on the item id, so
// equal items keep one order whatever the list's order) and the split of
// the session's shop list into the six tabs' lists.
#pragma once

#include <optional>
#include <vector>

#include "model/shop/shop_item_instance_data.h"
#include "model/shop/shop_models.h"

namespace menus {

using ShopItemList = std::vector<Model::ShopItemInstanceData>;

// What the rules read of the player and the build.
struct ShopContext {
  std::int32_t maxElo = 0;
  // The player's current battle pass tier; none without a current pass.
  std::optional<std::int32_t> battlePassTier;
  bool web3Build = false;
  // Real-money items are shown only when fiat purchases are on.
  bool fiatPurchases = false;
  double tolkToUsd = 0.0;
  // The server sells for the token (a token-only tile is marked so).
  bool web3Purchases = false;
  // The token's shop changed since the player last looked at it.
  bool marketplaceUnseen = false;
};

// The battle pass tier at which the premium offer is no longer sold.
inline constexpr std::int32_t kVipTier = 2;

struct ShopLists {
  // The featured order over every item with a featured size (empty: the
  // shop opens on the daily deals).
  ShopItemList featured;
  ShopItemList offers;
  ShopItemList dailyDeals;
  ShopItemList skins;
  ShopItemList chests;
  ShopItemList runestones;
  ShopItemList crystals;
};

// The item gets a slot: it has content, is no battle pass offer the player
// cannot buy, is not token-only outside web3 builds, is not a bought item
// that disappears, and the player reaches its minimum ELO (a SOFT-priced
// one shows locked below it).
bool ShouldShowItem(const Model::ShopItemInstanceData& item, const ShopContext& context);

// The price the orders compare: the amount of the item's price currency.
float ShopPrice(const Model::ShopItemInstanceData& item, double tolkToUsd);

// The bonus in per cent of an item with a discount value d (the amount
// before the discount) and a first line of amount a: (a / d - 1) x 100,
// truncated towards zero. 0 without a discount value, without a line, or
// for a value d that is not positive.
int CurrencyDiscount(const Model::ShopItemInstanceData& item);

bool FeaturedBefore(const Model::ShopItemInstanceData& a, const Model::ShopItemInstanceData& b, double tolkToUsd);
bool OfferBefore(const Model::ShopItemInstanceData& a, const Model::ShopItemInstanceData& b, double tolkToUsd);
bool ChestBefore(const Model::ShopItemInstanceData& a, const Model::ShopItemInstanceData& b, double tolkToUsd);
bool CurrencyBefore(const Model::ShopItemInstanceData& a, const Model::ShopItemInstanceData& b, double tolkToUsd);
bool DailyDealBefore(const Model::ShopItemInstanceData& a, const Model::ShopItemInstanceData& b);

// The response's items (real-money ones left out unless fiat purchases are
// on) and its daily deals at the player's ELO, split and sorted.
ShopLists BuildShopLists(const Model::GetShopItemsResponse& response, const ShopContext& context);

}  // namespace menus
