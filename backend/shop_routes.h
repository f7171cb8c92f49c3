// `ShopRoutes`: the shop on the local backend. POST
// "shop/item/purchase" and "shop/dailyitem/purchase" with {"shopItem",
// "currency"} answer success with the item, as the game backend does;
// `ScriptNext` answers the next purchase of a route with a code, a failure
// or a delay instead. A body without a shop item or a currency is refused
// with BAD_REQUEST. POST "players/self/tolkshopupdate/seen" with a
// date-time answers that date-time. Once told whose purchases they are, a
// purchase of an item that grants a battle pass tier also writes the
// backend's PURCHASE notification of it into that user's notification
// document.
//
// Given a shop to sell (`Sell`), GET "shop/items" answers its list (the
// shop token and currency, the regular items, the day's offers created at
// the given time) and GET "shop/items/{id}?currency=NAME" one item priced
// in that currency. Given the player store (`ChargeBuyersIn`), a purchase
// is the buyer's, the user of its token: the shop's own item is sold (a
// daily deal by its slot, at the buyer's best ELO), its price in the
// currency is taken from the buyer's document and its items are added to
// it, and a battle pass tier notifies the buyer. An item the shop does not
// sell, a price it does not have in that currency, a locked or bought
// daily deal, a balance too low, a one-time item bought before
// (SHOP_ITEM_ALREADY_BOUGHT; the list shows it bought to its buyer): each
// its own backend code, nothing taken.
// A stand-in: no rule beyond price off, item in.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/sample_content.h"

namespace local_backend {

class SessionRoutes;

class ShopRoutes {
 public:
  static constexpr const char* kItemRoute = "shop/item/purchase";
  static constexpr const char* kDailyRoute = "shop/dailyitem/purchase";
  static constexpr const char* kSeenRoute = "players/self/tolkshopupdate/seen";
  static constexpr const char* kListRoute = "shop/items";

  // A purchase answered with success: its route, shop item id (empty for a
  // daily deal) and currency.
  struct Bought {
    std::string route;
    std::string shopItemId;
    int currency = 0;
  };

  struct Listing {
    SampleShop shop;
    std::string token = "shop-token-01";
    std::string currency = "USD";
    // The creation time of the day's offers, which names them.
    std::int64_t offersCreatedMs = 0;
    // The battle pass whose state a tier purchase raises.
    std::string battlePassId;
  };

  // Answers through `backend`, which must outlive the requests it answers.
  explicit ShopRoutes(LoopbackBackend& backend);
  ShopRoutes(const ShopRoutes&) = delete;
  ShopRoutes& operator=(const ShopRoutes&) = delete;

  // The next request to `route` gets `reply` instead.
  void ScriptNext(const std::string& route, ScriptedReply reply);
  // The user whose notification document gets the tier purchases'
  // notifications (the list of the document is replaced by the one).
  void NotifyPurchasesOf(std::string cloudUserId);
  void Sell(Listing listing);
  // `players` must outlive the requests the backend answers.
  void ChargeBuyersIn(SessionRoutes& players);
  std::vector<Bought> Purchases() const;

 private:
  std::optional<ScriptedReply> Answer(const LoggedRequest& request);
  std::optional<ScriptedReply> AnswerListing(const LoggedRequest& request, const std::string& route) const;
  // The sale to the buyer of `request`: what it answers, what it writes.
  ScriptedReply Charge(const LoggedRequest& request, bool daily, const nlohmann::json& item,
                       Raid::CurrencyType currency);
  ScriptedReply Answered(const nlohmann::json& item, const std::string& notified) const;
  // The shop's item as the asker of `request` sees it: a one-time item
  // they bought reads as bought.
  nlohmann::json ItemFor(const LoggedRequest& request, const Model::ShopItemInstanceData& item) const;

  LoopbackBackend& backend_;
  mutable std::mutex mutex_;
  std::vector<Bought> bought_;
  std::string notified_;
  std::optional<Listing> listing_;
  SessionRoutes* players_ = nullptr;
  // Buyer -> the one-time items they bought.
  std::map<std::string, std::set<std::string>> oneTimeBought_;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
