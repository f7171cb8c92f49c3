// `AuthRoutes`: the game backend's account routes on the local test
// backend: guest and Tolk log-in and registration, the links of other
// accounts, the pending rewards a player claims after a log-in and the
// referral code. Accounts live in the backend's cloud (`FakeCloud`): a log-in
// or a registration answers with a custom token from
// `CloudAccounts::IssueCustomToken`, so the client's cloud stand-in signs in
// as the account's user; a new account gets a new player record in the
// session routes' player store. The requests of a signed-in player name
// their user by the "FBT" header (the user's current id token); a request
// without one that is current gets UNAUTHORIZED. A stand-in: no
// game rule beyond what a flow needs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/session_routes.h"

namespace local_backend {

class AuthRoutes {
 public:
  // The Tolk account a Tolk auth token proves, or none for a token the
  // identity platform did not issue.
  using TolkTokenCheck = std::function<std::optional<std::string>(std::string_view token)>;

  // Answers through `backend` (which needs a cloud) and keeps the players in
  // `players`; both must outlive the requests the backend answers. Scripts
  // given to the backend still win over these answers.
  AuthRoutes(LoopbackBackend& backend, SessionRoutes& players);
  AuthRoutes(const AuthRoutes&) = delete;
  AuthRoutes& operator=(const AuthRoutes&) = delete;

  // --- Test hooks -----------------------------------------------------------
  // Until one is set, every non-empty token proves the Tolk account of the
  // same name.
  void SetTolkTokenCheck(TolkTokenCheck check);
  // The guest account of the device (made now when there is none) holds
  // this player document; returns the account's cloud user id.
  std::string SetGuestPlayer(const std::string& deviceId, nlohmann::json player);
  // A game account of that Tolk account, with this player document; returns
  // the account's cloud user id.
  std::string SetTolkPlayer(const std::string& tolkUserId, nlohmann::json player);
  // The rewards ({"type", "title", "description", "image", "params",
  // "items", "chests"} each) the user's next claim answers; a claim takes
  // them all.
  void SetPendingRewards(const std::string& cloudUserId, nlohmann::json rewards);

  // --- What the routes stored -----------------------------------------------
  std::optional<std::string> GuestUser(const std::string& deviceId) const;
  std::optional<std::string> TolkUser(const std::string& tolkUserId) const;
  // The accounts linked to the user, by kind ("tolk", "steam", "elixir",
  // "playstation"), with the token that linked each.
  std::map<std::string, std::string> Links(const std::string& cloudUserId) const;
  // The body of the user's Tolk registration; none without one.
  std::optional<nlohmann::json> TolkRegistration(const std::string& cloudUserId) const;
  std::optional<std::string> ReferralCode(const std::string& cloudUserId) const;
  std::size_t RewardClaims(const std::string& cloudUserId) const;

  // The player record a registration makes: a new player, with no licence
  // version accepted and no tutorial done.
  static nlohmann::json NewPlayer(const std::string& cloudUserId);

 private:
  struct Account {
    std::map<std::string, std::string> links;
    std::optional<nlohmann::json> tolkRegistration;
    std::optional<std::string> referralCode;
    nlohmann::json pendingRewards = nlohmann::json::array();
    std::size_t rewardClaims = 0;
  };

  std::optional<ScriptedReply> Answer(const LoggedRequest& request);
  std::optional<ScriptedReply> AnswerSignedIn(const LoggedRequest& request, const std::string& route);
  ScriptedReply LoggedIn(const std::string& cloudUserId, nlohmann::json user = nullptr);
  std::string NewUser(std::string_view kind);
  std::optional<std::string> TolkAccountOf(std::string_view token) const;
  // The signed-in user of a player request, from its "FBT" header.
  std::optional<std::string> CallerOf(const LoggedRequest& request) const;

  LoopbackBackend& backend_;
  SessionRoutes& players_;
  mutable std::mutex mutex_;
  TolkTokenCheck tolkCheck_;
  std::map<std::string, std::string> guests_;     // device id -> cloud user id
  std::map<std::string, std::string> tolkUsers_;  // Tolk user id -> cloud user id
  std::map<std::string, Account> accounts_;       // cloud user id -> account
  std::uint64_t nextUser_ = 1;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
