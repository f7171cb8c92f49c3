// `SessionRoutes`: the session's routes on the local backend that keep
// state, as the game backend would answer them: a stored player document per
// cloud user (with the missing-data mark and a ban on request), the user's
// private record and legal acceptance, account flags, the current
// tournament and the player's enrolment, the player's heroes, the saved
// selections (answered success), the equipped emotes (kept in the player's
// document) and hero mints (a mint id), the queues,
// the matchmaker's pokes and the online match served to a queued player
// (its data, check, start, surrender, emotes and rewards), the round
// exchange of that match (the opponent's side scripted by the test), the
// notification marks and deletes, and the logged events. A request
// belongs to the signed-in cloud user the test names. A stand-in:
// no game rule beyond what a flow needs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/sample_content.h"
#include "backend/served_match.h"

namespace local_backend {

class SessionRoutes {
 public:
  // Answers through `backend`, which must outlive this object's use; the
  // notification documents go into the backend's cloud. It takes over the
  // standing answers `InstallSessionRoutes` gave before to the routes it
  // keeps state for; a script given later still wins. It must outlive the
  // requests the backend answers.
  explicit SessionRoutes(LoopbackBackend& backend);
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
  // The quests' rewards a claim grants, from the content's tables (none:
  // a claim grants nothing).
  void GrantQuestRewardsFrom(std::shared_ptr<const SampleContent> content);
  // The opponent's side of a round is in; the answer the backend serves
  // once the player's side is in too ({"m_Round", "m_RandomSeeds",
  // "m_RoundActions"}; "m_Round" is set to `round`). When the player's
  // side is in already the round is resolved at once.
  void ScriptOpponentRound(std::int32_t round, nlohmann::json roundActions);
  // The match a queue for PVP, TOURNAMENT, FRIENDLY_PVP, RAID_PVE or
  // ENDLESS_PVE leads to from now on, each time with a new id. Without one
  // a queue finds nothing. A round of it nobody scripted is resolved once
  // the player's side is in, with the opponent sending nothing.
  void ServeMatch(ServedMatch match);
  // The match a queue of that type ("RAID_PVE", …) leads to instead of the
  // one above.
  void ServeMatchFor(const std::string& queueType, ServedMatch match);
  // The opponent sends an emote (an AssetId document): the user's
  // notification document gets it with the time it arrived.
  bool SendOpponentEmote(const std::string& cloudUserId, const nlohmann::json& emoteId);
  // Writes one field of the server configuration or of the user's
  // notification document (merged into what is there); false without a
  // cloud.
  bool SetServerConfigField(const std::string& field, const nlohmann::json& value);
  bool SetNotificationField(const std::string& cloudUserId, const std::string& field, const nlohmann::json& value);

  // --- For the routes of other families -----------------------------------
  // The cloud user a request comes from: the user of its current id token
  // once tokens are required, else the user of SignIn.
  std::string CallerOf(const LoggedRequest& request) const;
  // Answers with `change` run on the user's stored player document under the
  // routes' lock (it changes the document as it answers); USER_NOT_FOUND
  // when the user has none.
  ScriptedReply WithPlayer(const std::string& cloudUserId,
                           const std::function<ScriptedReply(nlohmann::json& player)>& change);

  // --- What the routes stored -----------------------------------------------
  std::optional<nlohmann::json> Player(const std::string& cloudUserId) const;
  nlohmann::json User(const std::string& cloudUserId) const;
  bool Enrolled(const std::string& cloudUserId) const;
  // The player's posted rounds by round number.
  std::map<std::int32_t, nlohmann::json> PostedRounds(const std::string& cloudUserId) const;
  std::optional<std::int64_t> LastSeen(const std::string& cloudUserId) const;
  std::vector<nlohmann::json> LoggedEvents() const;
  // The match being played, else the last one whose rewards were fetched.
  std::optional<PlayedMatch> LastMatch(const std::string& cloudUserId) const;
  // The emotes the player sent, in order.
  std::vector<nlohmann::json> SentEmotes(const std::string& cloudUserId) const;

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
    // The queue the player waits in (its type's name); empty when none.
    std::string queue;
    int pokes = 0;
    int checks = 0;
    bool started = false;
    // The match being played; `ended` once its rewards were fetched.
    std::optional<PlayedMatch> match;
    bool ended = false;
    int checksToStart = 0;
    std::function<nlohmann::json(const PlayedMatch&)> rewards;
    // Rounds of the match already answered (a repeated post is not played
    // twice).
    std::set<std::int32_t> answered;
    // The seeds of the match's rounds nobody scripted: the match's own, so
    // that no other account's queue reseeds them.
    std::mt19937 roundSeeds;
    std::vector<nlohmann::json> emotes;
    // The opponent's emote still to send in this match.
    std::optional<nlohmann::json> opponentEmote;
  };

  std::optional<ScriptedReply> Answer(const LoggedRequest& request);
  std::optional<ScriptedReply> AnswerPlayer(const std::string& method, const std::string& route,
                                            const nlohmann::json& body, Account& account);
  std::optional<ScriptedReply> AnswerMatch(const std::string& method, const std::string& route,
                                           const nlohmann::json& body, Account& account, const std::string& uid);
  std::optional<ScriptedReply> AnswerNotifications(const std::string& method, const std::string& route,
                                                   const nlohmann::json& body, Account& account,
                                                   const std::string& uid);
  // The match a queue of the type leads to; null for none.
  const ServedMatch* ServedFor(const std::string& queueType) const;
  // The queues, the matchmaker and the served match (served_match_routes.cpp).
  std::optional<ScriptedReply> AnswerQueue(const LoggedRequest& request, const std::string& route, Account& account,
                                           const std::string& uid);
  std::optional<ScriptedReply> AnswerServedMatch(const std::string& method, const std::string& route,
                                                 const nlohmann::json& body, Account& account, const std::string& uid);
  // The matchmaker's poke: every player queued for the type counts it.
  ScriptedReply Poke(const std::string& type);
  // The served match is found for the player: its document names it.
  void FindMatch(Account& account, const std::string& uid);
  void StartMatch(Account& account, const std::string& uid);
  // A round of the served match nobody scripted: seeds of the generator,
  // the player's side as posted, nothing from the opponent.
  nlohmann::json ResolveUnscripted(Account& account, const std::string& uid, std::int32_t round,
                                   const nlohmann::json& body);
  // The round's answer is given: kept for the rewards, counter raised.
  void Resolve(Account& account, const std::string& uid, std::int32_t round, const nlohmann::json& answer);
  bool MergeNotification(const std::string& uid, const nlohmann::json& fields);

  LoopbackBackend& backend_;
  mutable std::mutex mutex_;
  std::string signedIn_;
  bool requireIdTokens_ = false;
  std::map<std::string, Account> accounts_;
  nlohmann::json tournament_ = nlohmann::json::object();
  std::string tutorialChest_;
  std::shared_ptr<const SampleContent> questRewards_;
  std::map<std::int32_t, nlohmann::json> opponentRounds_;
  std::vector<nlohmann::json> events_;
  std::optional<ServedMatch> served_;
  std::map<std::string, ServedMatch> servedByQueue_;
  int matchesServed_ = 0;
  int queuesOpened_ = 0;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
