// The purchase manager's placeholder: the shop list filter, claims into the
// player data, the store currency and the log-out.
#include <algorithm>
#include <cctype>
#include <utility>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "model/shop/shop_models.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "shell/placeholders/purchase_manager.h"

namespace shell {

namespace {

// Matches upper-case codes only, so the caller has to convert first: "usd" would come back
// unchanged instead of as "$".
std::string SymbolOf(const std::string& code) {
  if (code == "USD") return "$";
  if (code == "EUR") return "\u20ac";
  if (code == "GBP") return "\u00a3";
  if (code == "JPY") return "\u00a5";
  return code;
}

}  // namespace

void PurchaseManager::OnCreate() {
  net::SessionSlotsOf(GetEngine()).purchases.Fill(*this);
  SlotsOf(GetEngine()).storeCurrency.Fill(*this);
}

void PurchaseManager::OnDestroyed() {
  net::SessionSlots& session = net::SessionSlotsOf(GetEngine());
  if (session.purchases.Get() == this) session.purchases.Clear();
  ManagerSlots& slots = SlotsOf(GetEngine());
  if (slots.storeCurrency.Get() == this) slots.storeCurrency.Clear();
}

void PurchaseManager::SetCurrencyCode(const std::string& currency) {
  m_CurrencyCode = currency;
  // The lambda takes an unsigned char because `std::toupper` is undefined for negative values
  // other than EOF, which a plain char can hold.
  std::transform(m_CurrencyCode.begin(), m_CurrencyCode.end(), m_CurrencyCode.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  m_CurrencySymbol = SymbolOf(m_CurrencyCode);
}

void PurchaseManager::FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) {
  ShopItems kept;
  // One MONEY price is enough to drop an item, even if it can also be paid for in another
  // currency.
  std::copy_if(items.begin(), items.end(), std::back_inserter(kept),
               [](const Model::ShopItemInstanceData& item) { return !item.HasCost(Raid::CurrencyType::MONEY); });
  if (done) done(kept);
}

void PurchaseManager::ClaimShopItem(const Model::ShopItemInstanceData& item, const std::vector<ShopItem>* items) {
  // Without a player, the slot marking and the granting are skipped, but the removal from the shop
  // list below still runs.
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && item.IsDailyDeal())
    player->MarkDailyOfferSlotBought(item.m_CreationTime, item.m_DailyDealSlot);
  // A list that is given replaces the item's own even when it is empty; the two are not added
  // together.
  if (items != nullptr) {
    ClaimShopItem(*items);
  } else if (item.m_Items != nullptr) {
    ClaimShopItem(*item.m_Items);
  }
  if (!item.m_DisappearOnPurchase) return;
  net::ServerDataManager* serverData = net::CurrentServerDataManager();
  if (serverData == nullptr || serverData->m_ShopItemsResponse == nullptr) return;
  std::optional<ShopItems>& list = serverData->m_ShopItemsResponse->m_ShopItems;
  if (!list.has_value()) return;
  std::erase_if(*list, [&item](const Model::ShopItemInstanceData& shown) {
    // The id must be present, since two empty optionals compare equal and a claim without an id
    // would otherwise remove each offer that has none. Entries sharing the id all go.
    return item.m_Id.has_value() && shown.m_Id == item.m_Id;
  });
}

void PurchaseManager::ClaimShopItem(const std::vector<ShopItem>& items) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  for (const ShopItem& entry : items)
    player->AddItem(entry.m_ItemType, entry.m_ItemAmount, entry.m_ItemId, player->m_MaxELO);
}

void PurchaseManager::BuyShopItem(const std::string& shopItemId, std::function<void()> onStart,
                                  std::function<void(const std::string&)> onFailure,
                                  std::function<void()> /*onComplete*/) {
  // Both callbacks run before this returns, and either may be empty.
  if (onStart) onStart();
  if (onFailure) onFailure("The store is not available: " + shopItemId + " cannot be bought.");
}

// The currency code and symbol stay, so the store currency text is the same after a log-out.
void PurchaseManager::HandleLogOut() {
  m_UserShopId.clear();
  m_UserCountryCode.clear();
}

}  // namespace shell
