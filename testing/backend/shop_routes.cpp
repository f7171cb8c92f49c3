/*
 * Answers the shop's purchase and seen routes for the local test backend and remembers the
 * purchases it accepted. A request passes the method and route checks, then the body checks, and
 * is recorded under the mutex. When a buyer has been named and the item grants a battle pass tier,
 * the success reply also carries a write to that buyer's notification document.
 */
#include "testing/backend/shop_routes.h"

#include <algorithm>
#include <utility>

#include "sim/records/enums.h"
#include "testing/backend/session_defaults.h"

namespace local_backend {

namespace {

ScriptedReply Refused(const char* why) {
  ScriptedReply refused = ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, why);
  // The reply carries the refusal twice, as the BAD_REQUEST code in the answer and as HTTP status
  // 400.
  refused.status = 400;
  return refused;
}

// Premium, upgrade and VIP, by value or by name.
bool IsBattlepassTier(const nlohmann::json& type) {
  if (type.is_number_integer()) {
    const int value = type.get<int>();
    return value == static_cast<int>(Raid::ItemType::BATTLEPASS_PREMIUM) ||
           value == static_cast<int>(Raid::ItemType::BATTLEPASS_UPGRADE) ||
           value == static_cast<int>(Raid::ItemType::BATTLEPASS_VIP);
  }
  // Comparing json with a text is false for any value that is not a string, so null or an object
  // here simply counts as no tier.
  return type == "BATTLEPASS_PREMIUM" || type == "BATTLEPASS_UPGRADE" || type == "BATTLEPASS_VIP";
}

// The notification the backend sends once the payment of `item` is
// confirmed: a PURCHASE (1) to process, naming the item and what it grants;
// none when it grants no battle pass tier.
std::optional<nlohmann::json> TierNotification(const nlohmann::json& item, std::int64_t nowMs) {
  const auto items = item.find("m_Items");
  if (items == item.end() || !items->is_array()) return std::nullopt;
  // One tier among the granted items is enough. Entries that are no object or lack a type are
  // passed over, and an empty list gives no notification.
  const bool tier = std::any_of(items->begin(), items->end(), [](const nlohmann::json& granted) {
    return granted.is_object() && granted.contains("m_ItemType") && IsBattlepassTier(granted["m_ItemType"]);
  });
  if (!tier) return std::nullopt;
  // The payload is itself JSON dumped to a string, so a reader has to parse it a second time. It
  // carries the whole item list, not just the tier.
  return nlohmann::json{{"m_Timestamp", nowMs},
                        {"m_Type", 1},
                        {"m_Id", item.value("m_Id", nlohmann::json())},
                        {"m_Process", true},
                        {"m_Payload", nlohmann::json({{"m_Tid", "SHOP/TID_PURCHASE"}, {"m_Items", *items}}).dump()}};
}

}  // namespace

ShopRoutes::ShopRoutes(TestBackend& backend) : backend_(backend) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void ShopRoutes::NotifyPurchasesOf(std::string cloudUserId) {
  std::lock_guard lock(mutex_);
  notified_ = std::move(cloudUserId);
}

void ShopRoutes::ScriptNext(const std::string& route, ScriptedReply reply) {
  backend_.Once("POST", route, std::move(reply));
}

std::vector<ShopRoutes::Bought> ShopRoutes::Purchases() const {
  std::lock_guard lock(mutex_);
  return bought_;
}

std::optional<ScriptedReply> ShopRoutes::Answer(const LoggedRequest& request) {
  // Returning nullopt leaves the request unanswered by this handler, whereas Refused is an answer;
  // an unknown route must therefore give nullopt and not a refusal.
  if (request.method != "POST") return std::nullopt;
  const std::string route = request.Route();
  const nlohmann::json body = request.BodyJson();
  if (route == kSeenRoute) {
    if (!body.is_string()) return Refused("a date-time is expected");
    return ScriptedReply::Success(body);
  }
  if (route != kItemRoute && route != kDailyRoute) return std::nullopt;
  // The pointer avoids copying the item and is null when it is absent. The contains test must come
  // first, because operator[] on a const json object may not be used with a missing key.
  const nlohmann::json* item = body.is_object() && body.contains("shopItem") ? &body["shopItem"] : nullptr;
  if (item == nullptr || !item->is_object() || !body.contains("currency") || !body["currency"].is_number_integer()) {
    return Refused("a shop item and a currency are expected");
  }
  // A daily deal is known by its slot; its document has no id.
  const nlohmann::json* id = item->contains("m_Id") ? &(*item)["m_Id"] : nullptr;
  std::lock_guard lock(mutex_);
  // Refused bodies have returned by now, so they never reach the record. A missing or non-string
  // id is stored as an empty string.
  bought_.push_back(
      {route, id != nullptr && id->is_string() ? id->get<std::string>() : std::string(), body["currency"].get<int>()});
  // Without a named buyer there is no document to write to, so the purchase is still recorded and
  // answered, but without a notification.
  const std::optional<nlohmann::json> note =
      notified_.empty() ? std::nullopt : TierNotification(*item, backend_.NowMs());
  if (!note) return ScriptedReply::Success(*item);
  return ScriptedReply::Success(*item).Writing(
      {NotificationPath(backend_.Target(), notified_), {{"m_Notifications", nlohmann::json::array({*note})}}, true});
}

}  // namespace local_backend
