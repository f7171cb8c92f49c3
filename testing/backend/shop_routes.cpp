#include "testing/backend/shop_routes.h"

#include <utility>

namespace local_backend {

namespace {

ScriptedReply Refused(const char* why) {
  ScriptedReply refused = ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, why);
  refused.status = 400;
  return refused;
}

}  // namespace

ShopRoutes::ShopRoutes(TestBackend& backend) : backend_(backend) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void ShopRoutes::ScriptNext(const std::string& route, ScriptedReply reply) {
  backend_.Once("POST", route, std::move(reply));
}

std::vector<ShopRoutes::Bought> ShopRoutes::Purchases() const {
  std::lock_guard lock(mutex_);
  return bought_;
}

std::optional<ScriptedReply> ShopRoutes::Answer(const LoggedRequest& request) {
  if (request.method != "POST") return std::nullopt;
  const std::string route = request.Route();
  const nlohmann::json body = request.BodyJson();
  if (route == kSeenRoute) {
    if (!body.is_string()) return Refused("a date-time is expected");
    return ScriptedReply::Success(body);
  }
  if (route != kItemRoute && route != kDailyRoute) return std::nullopt;
  const nlohmann::json* item = body.is_object() && body.contains("shopItem") ? &body["shopItem"] : nullptr;
  if (item == nullptr || !item->is_object() || !body.contains("currency") || !body["currency"].is_number_integer()) {
    return Refused("a shop item and a currency are expected");
  }
  // A daily deal is known by its slot; its document has no id.
  const nlohmann::json* id = item->contains("m_Id") ? &(*item)["m_Id"] : nullptr;
  std::lock_guard lock(mutex_);
  bought_.push_back(
      {route, id != nullptr && id->is_string() ? id->get<std::string>() : std::string(), body["currency"].get<int>()});
  return ScriptedReply::Success(*item);
}

}  // namespace local_backend
