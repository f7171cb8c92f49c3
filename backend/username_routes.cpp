/*
 * Answers username changes on the local backend and remembers each accepted name. The constructor
 * registers Answer, which leaves other requests alone by returning nullopt, checks the body and
 * appends the name under the mutex that Taken also locks.
 */
#include "backend/username_routes.h"

#include <nlohmann/json.hpp>

namespace local_backend {

UsernameRoutes::UsernameRoutes(LoopbackBackend& backend) : backend_(backend) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void UsernameRoutes::ScriptNext(ScriptedReply reply) { backend_.Once("PUT", kRoute, std::move(reply)); }

std::vector<std::string> UsernameRoutes::Taken() const {
  std::lock_guard lock(mutex_);
  return taken_;
}

std::optional<ScriptedReply> UsernameRoutes::Answer(const LoggedRequest& request) {
  if (request.method != "PUT" || request.Route() != kRoute) return std::nullopt;
  const nlohmann::json body = request.BodyJson();
  if (!body.is_object() || !body.contains("username") || !body["username"].is_string()) {
    // The code goes in the reply body; the HTTP status is set separately.
    ScriptedReply refused = ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "username is missing");
    refused.status = 400;
    return refused;
  }
  std::lock_guard lock(mutex_);
  taken_.push_back(body["username"].get<std::string>());
  return ScriptedReply::Success();
}

}  // namespace local_backend
