// `PurchaseManager`: the persistent service that turns shop items into
// things the player owns. It keeps the session's shop list whole (the shop
// screen filters its own copy), buys an item from the backend and spends
// its price, claims bought contents into the player data with the daily
// deals' bookkeeping, builds the loot a bundle opens with in the treasure
// room, and keeps the player's shop token and country code until log-out.
// Its registration puts it in the session's purchase slot and core's store
// currency slot, which empty when it goes.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/manager.h"
#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "core/slots/store_currency.h"
#include "engine/core/async_result.h"
#include "engine/core/fold_awaiter.h"
#include "engine/core/task.h"
#include "model/replies/vorn_response.h"
#include "model/shop/shop_item_instance_data.h"
#include "net/rest/rest_outcome.h"
#include "shell/root/purchase_control.h"
#include "sim/records/loot.h"
#include "ui/kit/services.h"

namespace Model {
class PlayerData;
}

namespace net {
class ServerDataManager;
}

namespace shell {
class Web3Manager;
}

namespace menus {

class MenusRefreshLinks;

// What the purchase manager uses of the rest of the game, handed in by its
// registration (`RegisterShop`).
struct PurchaseManagerServices : ui::kit::Services<PurchaseManagerServices> {
  // The session's shop list: the item a shop item id names, and the items
  // that go once bought.
  net::ServerDataManager* m_ServerData = nullptr;
  // The token's dollar rate a token price is read at.
  shell::Web3Manager* m_Web3 = nullptr;
  // The header's badges after a claim, while the menus are loaded.
  Slot<MenusRefreshLinks>* m_Refresh = nullptr;
};

class PurchaseManager : public Manager,
                        public shell::PurchaseControl,
                        public StoreCurrency,
                        public PurchaseManagerServices {
 public:
  static constexpr const char* kTrackingName = "17_PurchaseManager";

  // The shop token of the signed-in player.
  std::string m_UserShopId;
  // The store's currency, upper-cased ("USD").
  std::string m_CurrencyCode;
  // Its symbol ("$"), or the code where no symbol is known.
  std::string m_CurrencySymbol;
  std::string m_UserCountryCode;

  explicit PurchaseManager(const PurchaseManagerServices& services = {}) : PurchaseManagerServices(services) {}

  engine::Task Setup() override;

  // The session's purchase slot.
  void SetShopToken(const std::string& token) override { m_UserShopId = token; }
  void SetCurrencyCode(const std::string& currency) override;
  // Calls back at once with the list unchanged: the session keeps every
  // item (the battle pass finds its offers there); the shop screen leaves
  // the real-money ones out of its own copy.
  void FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) override;
  // Removes, in place, every item that carries a MONEY price.
  static void RemoveItemsAvailableWithMoney(ShopItems& items);

  void ClaimShopItem(const Model::ShopItemInstanceData& item, const std::vector<ShopItem>* items) override;
  void ClaimShopItem(const std::vector<ShopItem>& items) override;
  // The loot a bundle opens with under `chestId`: its currencies (MYTHIC),
  // skins and skill copies at their rarity, in order. Chests are not loot:
  // the claim already gave the player those chests.
  static Raid::Loot CreateLootFromShopItem(const std::vector<ShopItem>& items, const std::string& chestId);

  // The callback form of Purchase, by shop item id: the layers below the
  // shop buy through the root's purchase control and hold no task of a
  // screen to wait in (the battle pass's offer shows its failure popup
  // even when the screen that asked has gone).
  void BuyShopItem(const std::string& shopItemId, std::function<void()> onStart,
                   std::function<void(const std::string&)> onFailure, std::function<void()> onComplete) override;
  // Sends the purchase of `item` in `currency` (a daily deal to its own
  // route) and settles it in a task of this manager: on the backend's
  // success the price is spent and the contents claimed, also when the
  // screen that asked has gone by then. The result holds SUCCESS then, else
  // the code of the failure; it is cancelled when this manager goes first.
  // A screen's task waits for it with `co_await Bought(purchase)`.
  engine::AsyncResult<BackendResponseCode> Purchase(const Model::ShopItemInstanceData& item,
                                                    Raid::CurrencyType currency);

  void HandleLogOut() override;
  void SetUserCountryCode(const std::string& countryCode) override { m_UserCountryCode = countryCode; }

  std::string GetStoreCurrencyText() const override { return m_CurrencySymbol; }

 private:
  // The session's item of `shopItemId` (a daily deal's is added to
  // `dailyDeals`); null when the list lacks it.
  Model::ShopItemInstanceData* FindSessionItem(const std::string& shopItemId, Model::PlayerData& player,
                                               std::vector<Model::ShopItemInstanceData>& dailyDeals) const;
  double TolkToUsd() const;
  engine::Task Settle(net::BackendCall<Model::VornResponse<Model::ShopItemInstanceData>> call,
                      Model::ShopItemInstanceData item, Raid::CurrencyType currency,
                      engine::AsyncResult<BackendResponseCode> result);
};

// The code a purchase ended with: INTERNAL_ERROR for one cancelled.
inline BackendResponseCode PurchaseCode(const engine::AsyncResult<BackendResponseCode>& purchase) {
  const BackendResponseCode* code = purchase.Value();
  return code != nullptr ? *code : BackendResponseCode::INTERNAL_ERROR;
}

// The awaitable of a purchase for a screen's task: its PurchaseCode.
inline auto Bought(engine::AsyncResult<BackendResponseCode> purchase) {
  return engine::Await(std::move(purchase), PurchaseCode);
}

}  // namespace menus
