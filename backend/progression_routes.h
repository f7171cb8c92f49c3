// `ProgressionRoutes`: the road claim on the local backend, GET
// "players/self/progression/{elo}": it answers the rewards a test granted at
// that unlock value (`Grant`) as the list of granted rewards, and refuses an
// unlock value with nothing granted with BAD_REQUEST. Each claim is
// recorded by its unlock value. Codes, failures and delays are scripted for
// one unlock value with `ScriptNext`. Given the player store
// (`ClaimFor`), a claim is the claimer's, the user of its token: a value
// above the player's best trophies of the season, or at or below the last
// value the player claimed, is refused with BAD_REQUEST; a granted claim
// adds its rewards to the player's document, whose last claimed value it
// becomes. A stand-in: the road's rewards are given, not decided
// here.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"

namespace local_backend {

class SessionRoutes;

class ProgressionRoutes {
 public:
  static constexpr const char* kRoute = "players/self/progression/";

  explicit ProgressionRoutes(LoopbackBackend& backend);
  ProgressionRoutes(const ProgressionRoutes&) = delete;
  ProgressionRoutes& operator=(const ProgressionRoutes&) = delete;

  // A claim of `elo` grants `rewards` ({"elo", "itemType", "amount", "id"}
  // each).
  void Grant(std::int32_t elo, nlohmann::json rewards);
  // `players` must outlive the requests the backend answers; a battle pass
  // tier granted goes to the state of `battlePassId`.
  void ClaimFor(SessionRoutes& players, std::string battlePassId);
  // The next claim of `elo` gets `reply` instead.
  void ScriptNext(std::int32_t elo, ScriptedReply reply);
  // The unlock values claimed, in order.
  std::vector<std::int32_t> Claimed() const;

 private:
  std::optional<ScriptedReply> Answer(const LoggedRequest& request);
  ScriptedReply ClaimInto(nlohmann::json& player, std::int32_t elo, const nlohmann::json& rewards) const;

  LoopbackBackend& backend_;
  mutable std::mutex mutex_;
  std::map<std::int32_t, nlohmann::json> grants_;
  std::vector<std::int32_t> claimed_;
  SessionRoutes* players_ = nullptr;
  std::string battlePassId_;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
