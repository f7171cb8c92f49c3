/*
 * Answers the road's claims through a handler registered on the backend: it parses the unlock
 * value, records it and looks up the rewards granted for it. With a player store set, the claim is
 * then checked against the caller's document and written to it; without one the rewards are simply
 * answered. The mutex guards the grants and the recorded claims, which a test may touch while
 * requests are served.
 */
#include "backend/progression_routes.h"

#include <charconv>
#include <utility>

#include "backend/player_grants.h"
#include "backend/session_routes.h"

namespace local_backend {

ProgressionRoutes::ProgressionRoutes(LoopbackBackend& backend) : backend_(backend) {
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void ProgressionRoutes::Grant(std::int32_t elo, nlohmann::json rewards) {
  std::lock_guard lock(mutex_);
  grants_[elo] = std::move(rewards);
}

void ProgressionRoutes::ClaimFor(SessionRoutes& players, std::string battlePassId) {
  std::lock_guard lock(mutex_);
  players_ = &players;
  battlePassId_ = std::move(battlePassId);
}

void ProgressionRoutes::ScriptNext(std::int32_t elo, ScriptedReply reply) {
  backend_.Once("GET", kRoute + std::to_string(elo), std::move(reply));
}

std::vector<std::int32_t> ProgressionRoutes::Claimed() const {
  std::lock_guard lock(mutex_);
  return claimed_;
}

// Both checks come before the first grant, so a refusal changes nothing. With a best of 420 and a
// last claim of 50, 350 passes, 450 fails the first check and 50 the second.
ScriptedReply ProgressionRoutes::ClaimInto(nlohmann::json& player, std::int32_t elo,
                                           const nlohmann::json& rewards) const {
  const nlohmann::json stats = player.value("m_StatsSeason", nlohmann::json::object());
  if (WholeNumber(stats, "m_PVPMaxTrophies") < elo) {
    return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "not reached yet");
  }
  if (WholeNumber(player, "m_LastProgressionReward") >= elo) {
    return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "claimed already");
  }
  for (const nlohmann::json& reward : rewards) {
    const nlohmann::json id = reward.value("id", nlohmann::json());
    local_backend::Grant(player, static_cast<Raid::ItemType>(WholeNumber(reward, "itemType")),
                         static_cast<std::int32_t>(WholeNumber(reward, "amount")),
                         id.is_string() ? std::optional<std::string>(id.get<std::string>()) : std::nullopt,
                         battlePassId_);
  }
  // Only the highest claim is kept, so claiming 350 also closes every lower value, claimed or not.
  player["m_LastProgressionReward"] = elo;
  return ScriptedReply::Success(rewards);
}

std::optional<ScriptedReply> ProgressionRoutes::Answer(const LoggedRequest& request) {
  const std::string route = request.Route();
  const std::string prefix = kRoute;
  if (request.method != "GET" || route.rfind(prefix, 0) != 0) return std::nullopt;
  const std::string number = route.substr(prefix.size());
  std::int32_t elo = 0;
  // The whole rest of the route must be a number: "50x" stops early, and an empty or overflowing
  // text sets the error.
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), elo);
  if (error != std::errc() || end != number.data() + number.size())
    return ScriptedReply::Unreadable("the unlock value is not a number");
  nlohmann::json rewards;
  SessionRoutes* players = nullptr;
  {
    std::lock_guard lock(mutex_);
    // Recorded before the lookup, so refused claims are listed too.
    claimed_.push_back(elo);
    const auto grant = grants_.find(elo);
    if (grant == grants_.end()) return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "nothing to claim there");
    rewards = grant->second;
    players = players_;
  }
  if (players == nullptr) return ScriptedReply::Success(rewards);
  return players->WithPlayer(players->CallerOf(request),
                             [&](nlohmann::json& player) { return ClaimInto(player, elo, rewards); });
}

}  // namespace local_backend
