// What the layers below the shop ask of the purchase manager beyond the
// session's purchase slot: the player's country code for the store, the
// log-out, the claims of bought items and a purchase by shop item id. The
// root holds the purchase manager through it; the shop layer's
// registration puts the real one there.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/session/session_slots.h"

namespace shell {

class PurchaseControl : public net::PurchaseLink {
 public:
  using ShopItem = Model::ShopItemInstanceData::ShopItem;

  // The two-letter country code the store prices in.
  virtual void SetUserCountryCode(const std::string& countryCode) = 0;
  // Forgets the signed-in player's shop token and country code.
  virtual void HandleLogOut() = 0;
  // Marks a daily deal's slot bought, adds `items` (the item's own items
  // when null) to the player data and takes an item that disappears on
  // purchase off the session's shop list.
  virtual void ClaimShopItem(const Model::ShopItemInstanceData& item, const std::vector<ShopItem>* items) = 0;
  // Adds each item to the player data, in order.
  virtual void ClaimShopItem(const std::vector<ShopItem>& items) = 0;
  // Buys the session's shop item of that id at its price: `onStart` when
  // the request leaves, then `onComplete` once the price is spent and the
  // contents claimed, or `onFailure` with the text to show.
  virtual void BuyShopItem(const std::string& shopItemId, std::function<void()> onStart,
                           std::function<void(const std::string&)> onFailure, std::function<void()> onComplete) = 0;
};

}  // namespace shell
