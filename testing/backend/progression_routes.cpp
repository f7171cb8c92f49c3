/*
 * Answers GET requests for the reward at an elo value from a table the test fills. The backend
 * calls the registered handler, which parses the number at the end of the route, notes the claim
 * and looks up the grant. The mutex guards the grants and claims shared between test and handler.
 */
#include "testing/backend/progression_routes.h"

#include <charconv>
#include <utility>

namespace local_backend {

ProgressionRoutes::ProgressionRoutes(TestBackend& backend) : backend_(backend) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void ProgressionRoutes::Grant(std::int32_t elo, nlohmann::json rewards) {
  std::lock_guard lock(mutex_);
  // A second grant for the same elo replaces the first. A claim does not remove it, so it can be
  // claimed again.
  grants_[elo] = std::move(rewards);
}

void ProgressionRoutes::ScriptNext(std::int32_t elo, ScriptedReply reply) {
  backend_.Once("GET", kRoute + std::to_string(elo), std::move(reply));
}

std::vector<std::int32_t> ProgressionRoutes::Claimed() const {
  std::lock_guard lock(mutex_);
  return claimed_;
}

std::optional<ScriptedReply> ProgressionRoutes::Answer(const LoggedRequest& request) {
  const std::string route = request.Route();
  const std::string prefix = kRoute;
  if (request.method != "GET" || route.rfind(prefix, 0) != 0) return std::nullopt;
  const std::string number = route.substr(prefix.size());
  std::int32_t elo = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), elo);
  // Both checks are needed: an empty or overflowing number sets the error, while "12x" parses as
  // 12 and is caught because the end stops before the x.
  if (error != std::errc() || end != number.data() + number.size()) {
    ScriptedReply refused = ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "the unlock value is not a number");
    refused.status = 400;
    return refused;
  }
  std::lock_guard lock(mutex_);
  // The claim is noted before the lookup, so Claimed() also lists values that had nothing to give,
  // and repeats in order of arrival.
  claimed_.push_back(elo);
  const auto grant = grants_.find(elo);
  if (grant == grants_.end()) return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "nothing to claim there");
  return ScriptedReply::Success(grant->second);
}

}  // namespace local_backend
