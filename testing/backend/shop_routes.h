// `ShopRoutes`: the shop's purchases on the local test backend. POST
// "shop/item/purchase" and "shop/dailyitem/purchase" with {"shopItem",
// "currency"} answer success with the item, as the game backend does;
// `ScriptNext` answers the next purchase of a route with a code, a failure
// or a delay instead. A body without a shop item or a currency is refused
// with BAD_REQUEST. POST "players/self/tolkshopupdate/seen" with a
// date-time answers that date-time. Once told whose purchases they are, a
// purchase of an item that grants a battle pass tier also writes the
// backend's PURCHASE notification of it into that user's notification
// document. Test infrastructure: no balance is checked (the client checks
// it before it buys).
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/backend/test_backend.h"

namespace local_backend {

class ShopRoutes {
 public:
  static constexpr const char* kItemRoute = "shop/item/purchase";
  static constexpr const char* kDailyRoute = "shop/dailyitem/purchase";
  static constexpr const char* kSeenRoute = "players/self/tolkshopupdate/seen";

  // A purchase answered with success: its route, shop item id (empty for a
  // daily deal) and currency.
  struct Bought {
    std::string route;
    std::string shopItemId;
    int currency = 0;
  };

  // Answers through `backend`, which must outlive the requests it answers.
  explicit ShopRoutes(TestBackend& backend);
  ShopRoutes(const ShopRoutes&) = delete;
  ShopRoutes& operator=(const ShopRoutes&) = delete;

  // The next request to `route` gets `reply` instead.
  void ScriptNext(const std::string& route, ScriptedReply reply);
  // The user whose notification document gets the tier purchases'
  // notifications (the list of the document is replaced by the one).
  void NotifyPurchasesOf(std::string cloudUserId);
  std::vector<Bought> Purchases() const;

 private:
  std::optional<ScriptedReply> Answer(const LoggedRequest& request);

  TestBackend& backend_;
  mutable std::mutex mutex_;
  std::vector<Bought> bought_;
  std::string notified_;
  // Last, so the handler leaves before the members it reads.
  TestBackend::Registration handler_;
};

}  // namespace local_backend
