// `SessionRoutes`: the session's routes on the local test backend that keep
// state, as the game backend would answer them: a stored player document per
// cloud user (with the missing-data mark and a ban on request), the user's
// private record and legal acceptance, account flags, the current
// tournament and the player's enrolment, the player's heroes, the round
// exchange of an online match (the opponent's side scripted by the test),
// the notification marks and deletes, and the logged events. A request
// belongs to the signed-in cloud user the test names. Test infrastructure:
// no game rule beyond what a flow needs.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/backend/test_backend.h"

namespace local_backend {

class SessionRoutes {
 public:
  // Answers through `backend`, which must outlive this object's use; the
  // notification documents go into the backend's cloud. It takes over the
  // standing answers `InstallSessionRoutes` gave before to the routes it
  // keeps state for; a script given later still wins. It must outlive the
  // requests the backend answers.
  explicit SessionRoutes(TestBackend& backend);
  SessionRoutes(const SessionRoutes&) = delete;
  SessionRoutes& operator=(const SessionRoutes&) = delete;

  // --- Test hooks -----------------------------------------------------------
  // The cloud user the following requests come from.
  void SignIn(std::string cloudUserId);
  // From now on a request names its user by its "FBT" header, as the game
  // backend has it: a player request whose header is not its user's
  // current id token gets UNAUTHORIZED; other requests without a current
  // token come from the user of SignIn.
  void RequireIdTokens();
  void SetPlayer(const std::string& cloudUserId, nlohmann::json player);
  void SetMissingData(const std::string& cloudUserId, bool missing);
  // A ban ends the fetch with USER_BANNED and its time in epoch seconds
  // (0: without an end); none lifts it.
  void SetBan(const std::string& cloudUserId, std::optional<std::int64_t> unbanSeconds);
  void SetTournament(nlohmann::json tournament);
  // The chest a won tutorial's flag answer gives (none: no chest).
  void SetTutorialChest(std::string chestId);
  // The opponent's side of a round is in; the answer the backend serves
  // once the player's side is in too ({"m_Round", "m_RandomSeeds",
  // "m_RoundActions"}; "m_Round" is set to `round`). When the player's
  // side is in already the round is resolved at once.
  void ScriptOpponentRound(std::int32_t round, nlohmann::json roundActions);
  // Writes one field of the server configuration or of the user's
  // notification document (merged into what is there); false without a
  // cloud.
  bool SetServerConfigField(const std::string& field, const nlohmann::json& value);
  bool SetNotificationField(const std::string& cloudUserId, const std::string& field, const nlohmann::json& value);

  // --- What the routes stored -----------------------------------------------
  std::optional<nlohmann::json> Player(const std::string& cloudUserId) const;
  nlohmann::json User(const std::string& cloudUserId) const;
  bool Enrolled(const std::string& cloudUserId) const;
  // The player's posted rounds by round number.
  std::map<std::int32_t, nlohmann::json> PostedRounds(const std::string& cloudUserId) const;
  std::optional<std::int64_t> LastSeen(const std::string& cloudUserId) const;
  std::vector<nlohmann::json> LoggedEvents() const;

 private:
  struct Account {
    std::optional<nlohmann::json> player;
    bool missingData = false;
    std::optional<std::int64_t> ban;
    nlohmann::json user = nlohmann::json::object();
    bool enrolled = false;
    std::map<std::int32_t, nlohmann::json> rounds;
    std::optional<nlohmann::json> resolvedRound;
    std::optional<std::int64_t> lastSeen;
  };

  std::optional<ScriptedReply> Answer(const LoggedRequest& request);
  std::optional<ScriptedReply> AnswerPlayer(const std::string& method, const std::string& route,
                                            const nlohmann::json& body, Account& account);
  std::optional<ScriptedReply> AnswerMatch(const std::string& method, const std::string& route,
                                           const nlohmann::json& body, Account& account, const std::string& uid);
  std::optional<ScriptedReply> AnswerNotifications(const std::string& method, const std::string& route,
                                                   const nlohmann::json& body, Account& account,
                                                   const std::string& uid);
  bool MergeNotification(const std::string& uid, const nlohmann::json& fields);

  TestBackend& backend_;
  mutable std::mutex mutex_;
  std::string signedIn_;
  bool requireIdTokens_ = false;
  std::map<std::string, Account> accounts_;
  nlohmann::json tournament_ = nlohmann::json::object();
  std::string tutorialChest_;
  std::map<std::int32_t, nlohmann::json> opponentRounds_;
  std::vector<nlohmann::json> events_;
  // Last, so the handler leaves before the members it reads.
  TestBackend::Registration handler_;
};

}  // namespace local_backend
