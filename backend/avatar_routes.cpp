#include "backend/avatar_routes.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace local_backend {

AvatarRoutes::AvatarRoutes(LoopbackBackend& backend) : backend_(backend) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void AvatarRoutes::ScriptNext(const std::string& method, ScriptedReply reply) {
  backend_.Once(method, kRoute, std::move(reply));
}

void AvatarRoutes::GrantInstead(const std::string& asked, const std::string& granted) {
  std::lock_guard lock(mutex_);
  instead_[asked] = granted;
}

std::vector<std::string> AvatarRoutes::Saved() const {
  std::lock_guard lock(mutex_);
  return saved_;
}

std::vector<std::string> AvatarRoutes::Granted() const {
  std::lock_guard lock(mutex_);
  return granted_;
}

std::optional<ScriptedReply> AvatarRoutes::Answer(const LoggedRequest& request) {
  if ((request.method != "PUT" && request.method != "POST") || request.Route() != kRoute) return std::nullopt;
  const nlohmann::json body = request.BodyJson();
  if (!body.is_object() || !body.contains("avatarId") || !body["avatarId"].is_string()) {
    ScriptedReply refused = ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "avatarId is missing");
    refused.status = 400;
    return refused;
  }
  const std::string asked = body["avatarId"].get<std::string>();
  std::lock_guard lock(mutex_);
  if (request.method == "PUT") {
    saved_.push_back(asked);
    return ScriptedReply::Success();
  }
  const auto other = instead_.find(asked);
  const std::string granted = other != instead_.end() ? other->second : asked;
  granted_.push_back(granted);
  return ScriptedReply::Success({{"avatarId", granted}});
}

}  // namespace local_backend
