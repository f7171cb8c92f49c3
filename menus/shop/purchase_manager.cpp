// The purchase manager: the shop list as the session keeps it, claims into
// the player data, a bundle's loot, purchases over the backend and the
// store currency.
#include "menus/shop/purchase_manager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "menus/links/menus_refresh_links.h"
#include "menus/shop/shop_definitions.h"
#include "menus/shop/shop_journal.h"
#include "model/player/player_data.h"
#include "model/shop/shop_models.h"
#include "net/endpoints/shop_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "shell/services/web3_manager.h"
#include "shell/startup/setup_journal.h"

namespace menus {

namespace {

// Compares upper-case codes only, so SetCurrencyCode raises the case first. An unlisted code such
// as "CHF" comes back as its own symbol.
std::string SymbolOf(const std::string& code) {
  if (code == "USD") return "$";
  if (code == "EUR") return "\u20ac";
  if (code == "GBP") return "\u00a3";
  if (code == "JPY") return "\u00a5";
  return code;
}

// The rarity a loot line shows; a definition the tables lack counts as
// STARTER (logged by the look-up), so one bad line does not lose the others.
template <class Def>
Raid::RarityType RarityOf(const Def* def) {
  return def != nullptr ? def->m_Rarity : Raid::RarityType::STARTER;
}

}  // namespace

// Looks through the regular items first, then the daily offers. The pointer leads either into the
// session's response or into the caller's `dailyDeals`, so it holds only while that vector lives
// and the list is not edited.
Model::ShopItemInstanceData* PurchaseManager::FindSessionItem(
    const std::string& shopItemId, Model::PlayerData& player,
    std::vector<Model::ShopItemInstanceData>& dailyDeals) const {
  net::ServerDataManager* serverData = m_ServerData;
  if (serverData == nullptr || serverData->m_ShopItemsResponse == nullptr) return nullptr;
  Model::GetShopItemsResponse& response = *serverData->m_ShopItemsResponse;
  if (response.m_ShopItems.has_value()) {
    for (Model::ShopItemInstanceData& item : *response.m_ShopItems) {
      if (item.m_Id == shopItemId) return &item;
    }
  }
  if (response.m_DailyOffers.has_value()) {
    // The offers are put together for the player's highest ELO and replace whatever the vector
    // held.
    dailyDeals = response.m_DailyOffers->GetShopItems(player.m_MaxELO);
    for (Model::ShopItemInstanceData& item : dailyDeals) {
      if (item.m_Id == shopItemId) return &item;
    }
  }
  return nullptr;
}

double PurchaseManager::TolkToUsd() const {
  const shell::Web3Manager* web3 = m_Web3;
  // Without the Web3 manager the rate is 0, which BuyShopItem passes on to the choice of currency.
  return web3 != nullptr ? web3->m_TolkToUSDConversion : 0.0;
}

engine::Task PurchaseManager::Setup() {
  shell::JournalSetupStart(GetEngine(), kTrackingName);
  TrackSetup(kTrackingName, true);
  // The manager counts as loaded one frame after its setup starts, not within the same call.
  co_await engine::NextFrame();
  m_IsLoaded = true;
  TrackSetup(kTrackingName, false);
  shell::JournalSetupEnd(GetEngine(), kTrackingName);
}

void PurchaseManager::SetCurrencyCode(const std::string& currency) {
  m_CurrencyCode = currency;
  // The cast to unsigned char matters: toupper is undefined for a negative char. "eur" becomes
  // "EUR", which the symbol look-up below then recognises.
  std::transform(m_CurrencyCode.begin(), m_CurrencyCode.end(), m_CurrencyCode.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  m_CurrencySymbol = SymbolOf(m_CurrencyCode);
}

void PurchaseManager::FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) {
  // Runs before FetchItems returns and passes the caller's own list by reference, not a copy.
  if (done) done(items);
}

void PurchaseManager::RemoveItemsAvailableWithMoney(ShopItems& items) {
  // One MONEY price is enough to remove an item, even if it can also be paid for in another
  // currency.
  std::erase_if(items, [](const Model::ShopItemInstanceData& item) { return item.HasCost(Raid::CurrencyType::MONEY); });
}

// Gives the player an item's contents and does the bookkeeping around it: marks a daily deal's
// slot as bought, journals the claim, adds the contents and takes a one-time item off the
// session's list. It charges nothing; Settle spends the price before calling it.
void PurchaseManager::ClaimShopItem(const Model::ShopItemInstanceData& given, const std::vector<ShopItem>* items) {
  // A copy: the item may be an entry of the very list the claim edits.
  const Model::ShopItemInstanceData item = given;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && item.IsDailyDeal())
    player->MarkDailyOfferSlotBought(item.m_CreationTime, item.m_DailyDealSlot);
  const std::vector<ShopItem> none;
  // An explicit list wins over the item's own contents. With neither, the claim runs on the empty
  // `none`, a named local so that the reference has something to bind to.
  const std::vector<ShopItem>& claimed = items != nullptr ? *items : item.m_Items != nullptr ? *item.m_Items : none;
  JournalClaim(GetEngine(), item.m_Id.value_or(""), claimed);
  ClaimShopItem(claimed);
  // The id check protects the rest of the list: two empty optionals compare equal, so an item
  // without an id would take out every other item without one.
  if (!item.m_DisappearOnPurchase || !item.m_Id.has_value()) return;
  net::ServerDataManager* serverData = m_ServerData;
  if (serverData == nullptr || serverData->m_ShopItemsResponse == nullptr) return;
  std::optional<ShopItems>& list = serverData->m_ShopItemsResponse->m_ShopItems;
  if (list.has_value()) {
    std::erase_if(*list, [&item](const Model::ShopItemInstanceData& shown) { return shown.m_Id == item.m_Id; });
  }
}

void PurchaseManager::ClaimShopItem(const std::vector<ShopItem>& items) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  // The player data logs an unknown item type and goes on with the rest.
  for (const ShopItem& entry : items)
    player->AddItem(entry.m_ItemType, entry.m_ItemAmount, entry.m_ItemId, player->m_MaxELO);
  // Comes once, after all lines are added, so the menus read the finished player data.
  if (MenusRefreshLinks* menus = ui::kit::Seated(m_Refresh)) menus->RefreshUserdata(false, false, false, false, true);
}

// Turns content lines into loot lines, keeping their order. A chest, 500 soft currency and a skin
// give two lines: the currency as MYTHIC and the skin at its variant's rarity.
Raid::Loot PurchaseManager::CreateLootFromShopItem(const std::vector<ShopItem>& items, const std::string& chestId) {
  Raid::Loot loot;
  loot.m_ChestId = chestId;
  std::vector<Raid::LootItem> lootItems;
  for (const ShopItem& entry : items) {
    switch (entry.m_ItemType) {
      case Raid::ItemType::ASPECT:
        lootItems.emplace_back(RarityOf(FindHeroVariant(entry.m_ItemId)), entry.m_ItemType, entry.m_ItemAmount,
                               entry.m_ItemId);
        break;
      case Raid::ItemType::HARD_CURRENCY:
      case Raid::ItemType::SOFT_CURRENCY:
        lootItems.emplace_back(Raid::RarityType::MYTHIC, entry.m_ItemType, entry.m_ItemAmount, entry.m_ItemId);
        break;
      case Raid::ItemType::SKILL_COPY:
        lootItems.emplace_back(RarityOf(FindSkill(entry.m_ItemId)), entry.m_ItemType, entry.m_ItemAmount,
                               entry.m_ItemId);
        break;
      default:
        // Chests were added by the claim; nothing else is shown as loot.
        break;
    }
  }
  loot.m_LootItems = std::move(lootItems);
  return loot;
}

void PurchaseManager::BuyShopItem(const std::string& shopItemId, std::function<void()> onStart,
                                  std::function<void(const std::string&)> onFailure, std::function<void()> onComplete) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  std::vector<Model::ShopItemInstanceData> dailyDeals;
  const Model::ShopItemInstanceData* found =
      player != nullptr ? FindSessionItem(shopItemId, *player, dailyDeals) : nullptr;
  // An unknown id, or no player data, ends here: onFailure gets its text, and onStart is never
  // called.
  if (found == nullptr) {
    GameUtils::GameLog::LogError("Shop item \"" + shopItemId + "\" not found.");
    if (onFailure) onFailure(GameUtils::GetErrorText(BackendResponseCode::PRODUCT_TIMEOUT));
    return;
  }
  // A copy, because the pointer leads into a list the claim may edit or into `dailyDeals`, which
  // ends with this function while the purchase goes on.
  const Model::ShopItemInstanceData item = *found;
  float price = 0.0f;
  // Only the currency is used; the price filled in here is dropped, and Settle reads the cost
  // again in that currency.
  const Raid::CurrencyType currency = item.GetPriceCurrency(price, TolkToUsd());
  if (onStart) onStart();
  Purchase(item, currency)
      .Then([onComplete = std::move(onComplete),
             onFailure = std::move(onFailure)](const engine::AsyncResult<BackendResponseCode>& done) {
        // A cancelled purchase has no value and reads as INTERNAL_ERROR, so it reaches onFailure
        // too.
        const BackendResponseCode code = PurchaseCode(done);
        if (code == BackendResponseCode::SUCCESS) {
          if (onComplete) onComplete();
        } else if (onFailure) {
          onFailure(GameUtils::GetErrorText(code));
        }
      });
}

engine::AsyncResult<BackendResponseCode> PurchaseManager::Purchase(const Model::ShopItemInstanceData& item,
                                                                   Raid::CurrencyType currency) {
  // The copy given to Settle and the one returned share one outcome, so the caller sees whatever
  // the task sets.
  engine::AsyncResult<BackendResponseCode> result;
  auto call =
      item.IsDailyDeal() ? net::ShopApi::PurchaseDailyItem(item, currency) : net::ShopApi::PurchaseItem(item, currency);
  // A refused start (this manager inactive) ends the purchase at once.
  if (!engine::StartTask(*this, Settle(std::move(call), item, currency, result)).IsSet()) result.Cancel();
  return result;
}

// Charges and claims a purchase after the backend's answer. The parameters are taken by value
// because the coroutine goes on after Purchase has returned, when references to its arguments
// could dangle.
engine::Task PurchaseManager::Settle(net::BackendCall<net::ShopApi::ItemReply> call, Model::ShopItemInstanceData item,
                                     Raid::CurrencyType currency, engine::AsyncResult<BackendResponseCode> result) {
  // A manager gone mid-wait drops this task: the purchase then ends as
  // cancelled, so no screen waits for it for ever.
  struct CancelWhenDropped {
    engine::AsyncResult<BackendResponseCode> purchase;
    // Also runs on the normal ways out, after Succeed, so it relies on a finished result keeping
    // its value.
    ~CancelWhenDropped() { purchase.Cancel(); }
  } const dropped{result};
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  if (!reply.Ok()) {
    GameUtils::GameLog::LogError("Shop purchase failed: " + std::to_string(static_cast<int>(reply.code)), true);
    // A refusal is passed on as a value: Succeed here means the answer is known, and the code says
    // what went wrong. Cancelling is kept for purchases with no answer.
    result.Succeed(reply.code);
    co_return;
  }
  const float price = item.GetCost(currency);
  // Whether the spending worked does not affect the claim: the backend has already accepted the
  // purchase.
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) player->TrySpendCurrency(price, currency);
  JournalBought(GetEngine(), item.m_Id.value_or(""), currency, price);
  // The null list means the item's own contents.
  ClaimShopItem(item, nullptr);
  // Set last, so a screen waiting on the result finds the price spent and the contents already in
  // the player data.
  result.Succeed(BackendResponseCode::SUCCESS);
}

// Clears what belongs to the player. The store's currency code and symbol stay.
void PurchaseManager::HandleLogOut() {
  m_UserShopId.clear();
  m_UserCountryCode.clear();
}

}  // namespace menus
