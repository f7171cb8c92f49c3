// PLACEHOLDER until the shop layer brings the real `PurchaseManager`: the
// in-game shop purchases. No store is wired in, so
// real-money purchases are off: the shop list keeps no item with a MONEY
// price and a purchase fails with a message. A claim adds the items to the
// player data. It fills the session's purchase slot and core's store
// currency slot while it lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/shop/shop_item_instance_data.h"
#include "core/slots/store_currency.h"
#include "shell/placeholders/placeholder_manager.h"
#include "shell/root/purchase_control.h"

namespace shell {

class PurchaseManager : public PlaceholderManager, public PurchaseControl, public StoreCurrency {
 public:
  using ShopItem = Model::ShopItemInstanceData::ShopItem;

  // The shop token of the signed-in player.
  std::string m_UserShopId;
  // The store's currency, upper-cased ("USD").
  std::string m_CurrencyCode;
  // Its symbol ("$"), or the code where no symbol is known.
  std::string m_CurrencySymbol;
  std::string m_UserCountryCode;

  void OnCreate() override;
  void OnDestroyed() override;

  // The session's purchase slot.
  void SetShopToken(const std::string& token) override { m_UserShopId = token; }
  void SetCurrencyCode(const std::string& currency) override;
  // Calls back at once with the items that carry no MONEY price.
  void FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) override;
  // Marks a daily deal's slot bought, adds `items` (the item's own items
  // when null) to the player data and takes an item that disappears on
  // purchase off the session's shop list.
  void ClaimShopItem(const Model::ShopItemInstanceData& item, const std::vector<ShopItem>* items);
  // Adds each item to the player data, in order.
  void ClaimShopItem(const std::vector<ShopItem>& items);
  // Without a store nothing can be bought: `onFailure` gets the reason
  // after `onStart`; `onComplete` never runs.
  void BuyShopItem(const std::string& shopItemId, std::function<void()> onStart,
                   std::function<void(const std::string&)> onFailure, std::function<void()> onComplete);
  // Forgets the signed-in player's shop token and country code.
  void HandleLogOut() override;
  void SetUserCountryCode(const std::string& countryCode) override { m_UserCountryCode = countryCode; }

  std::string GetStoreCurrencyText() const override { return m_CurrencySymbol; }

 private:
  const char* TrackingName() const override { return "17_PurchaseManager"; }
};

}  // namespace shell
