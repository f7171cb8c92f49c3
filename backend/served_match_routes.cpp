// The session routes of the queues, the matchmaker and the served online
// match: queue and cancel, the friendly join, the pokes that find the
// match, its data, the opponent check that starts it, surrender, emotes and
// rewards, each written into the player's notification document as the
// game backend writes it.
#include <chrono>
#include <string_view>
#include <utility>

#include "backend/session_routes.h"

namespace local_backend {

namespace {

constexpr std::string_view kQueuePrefix = "matches/queue/";
constexpr std::string_view kJoinPrefix = "matches/FRIENDLY_PVP/join/";
constexpr std::string_view kMatchmakerPrefix = "matchmaking/";
// The served match's date, passed back unchanged by the client.
constexpr const char* kMatchDate = "2026-01-01T00:00:00Z";
// How long after its start a match counts the player as disconnected.
constexpr std::int64_t kDisconnectionGraceMs = 100000;

bool IsQueueType(std::string_view type) {
  return type == "PVP" || type == "TOURNAMENT" || type == "FRIENDLY_PVP" || type == "RAID_PVE" || type == "ENDLESS_PVE";
}

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The match names the player as its player 1 (a match data without player
// infos has no other player).
bool PlaysPlayer1(const PlayedMatch& match, const std::string& uid) {
  const nlohmann::json& data = match.matchData;
  // Missing or malformed player information counts as player 1; only a string id that differs from
  // uid makes the player number 2.
  if (!data.is_object()) return true;
  const auto info = data.find("m_Player1Info");
  if (info == data.end() || !info->is_object()) return true;
  const auto id = info->find("m_Id");
  return id == info->end() || !id->is_string() || id->get<std::string>() == uid;
}

}  // namespace

// Replaces the match for the queue types without one of their own. A match already found is not
// affected, because FindMatch copied what it needs into the account.
void SessionRoutes::ServeMatch(ServedMatch match) {
  std::lock_guard lock(mutex_);
  served_ = std::move(match);
}

void SessionRoutes::ServeMatchFor(const std::string& queueType, ServedMatch match) {
  std::lock_guard lock(mutex_);
  servedByQueue_.insert_or_assign(queueType, std::move(match));
}

// The queue type's own match goes before the general one. No lock is taken here, so the caller
// must hold mutex_ for as long as it uses the pointer, which leads into the stored matches.
const ServedMatch* SessionRoutes::ServedFor(const std::string& queueType) const {
  const auto own = servedByQueue_.find(queueType);
  if (own != servedByQueue_.end()) return &own->second;
  return served_ ? &*served_ : nullptr;
}

bool SessionRoutes::SendOpponentEmote(const std::string& cloudUserId, const nlohmann::json& emoteId) {
  return MergeNotification(cloudUserId, {{"m_EmoteId", emoteId}, {"m_LastReceivedEmoteTime", NowMs()}});
}

// Gives a copy made under the lock. The match is still there after its rewards were fetched, since
// that only marks the account as ended; the result is empty for an unknown account or one without
// a match.
std::optional<PlayedMatch> SessionRoutes::LastMatch(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.match : std::nullopt;
}

std::vector<nlohmann::json> SessionRoutes::SentEmotes(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.emotes : std::vector<nlohmann::json>();
}

std::optional<ScriptedReply> SessionRoutes::AnswerQueue(const LoggedRequest& request, const std::string& route,
                                                        Account& account, const std::string& uid) {
  if (request.method != "POST") return std::nullopt;
  if (route.starts_with(kMatchmakerPrefix)) {
    // Only the matchmaker's own listener pairs players.
    if (request.listener != BackendService::Matchmaker) return std::nullopt;
    const std::string type = route.substr(kMatchmakerPrefix.size());
    if (type != "PVP" && type != "TOURNAMENT") {
      return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "PVP or TOURNAMENT is expected");
    }
    // A poke concerns each account waiting in this queue, not just the `account` of the request.
    return Poke(type);
  }
  // Tested before the queue prefix, with which this route also starts; in the other order "cancel"
  // would be refused as an unknown match type.
  if (route == "matches/queue/cancel") {
    if (!account.queue.empty()) {
      account.queue.clear();
      MergeNotification(uid, {{"m_QueueId", 0}});
    }
    return ScriptedReply::Success({{"id", nullptr}});
  }
  if (route.starts_with(kQueuePrefix)) {
    const std::string type = route.substr(kQueuePrefix.size());
    if (!IsQueueType(type)) return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a match type is expected");
    account.queue = type;
    account.pokes = 0;
    const int queueId = ++queuesOpened_;
    // Must come before FindMatch, which sets m_QueueId back to 0; the other way round, a raid's
    // player would have a match and still be shown as queued.
    MergeNotification(uid, {{"m_QueueId", queueId}});
    nlohmann::json payload = {{"id", nullptr}};
    // The code the other player enters to join.
    if (type == "FRIENDLY_PVP") payload["id"] = "FRIEND" + std::to_string(queueId);
    // Raids need no opponent.
    if (type == "RAID_PVE" || type == "ENDLESS_PVE") FindMatch(account, uid);
    ScriptedReply reply = ScriptedReply::Success(payload);
    // The lookup uses `type`, because FindMatch may have emptied account.queue by now.
    if (const ServedMatch* served = ServedFor(type)) reply.delayMs = served->queueAnswerDelayMs;
    return reply;
  }
  if (route.starts_with(kJoinPrefix)) {
    if (route.size() == kJoinPrefix.size()) {
      return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a match code is expected");
    }
    // FindMatch looks the match up by account.queue, so the join sets it first and empties it
    // again when nothing is served. Any code that is not empty joins; its value is not compared.
    account.queue = "FRIENDLY_PVP";
    if (ServedFor(account.queue) == nullptr) {
      account.queue.clear();
      return ScriptedReply::Code(BackendResponseCode::MATCH_NOT_FOUND);
    }
    FindMatch(account, uid);
    return ScriptedReply::Success();
  }
  return std::nullopt;
}

// Counts one poke for each account queued for the type. With pokesToFind at 2, the first poke only
// raises the count to 1 and the second finds the match.
ScriptedReply SessionRoutes::Poke(const std::string& type) {
  for (auto& [uid, account] : accounts_) {
    if (account.queue != type) continue;
    ++account.pokes;
    const ServedMatch* served = ServedFor(type);
    if (served != nullptr && account.pokes >= served->pokesToFind) FindMatch(account, uid);
  }
  return ScriptedReply::Success();
}

// Puts the account on a fresh match, copying the served settings so that a later ServeMatch does
// not change a match under way. When nothing is served it returns before any change, and the
// account stays queued.
void SessionRoutes::FindMatch(Account& account, const std::string& uid) {
  const ServedMatch* found = ServedFor(account.queue);
  if (found == nullptr) return;
  const ServedMatch& served = *found;
  account.queue.clear();
  account.pokes = 0;
  account.checks = 0;
  account.started = false;
  account.ended = false;
  account.answered.clear();
  account.rounds.clear();
  account.resolvedRound.reset();
  account.checksToStart = served.checksToStart;
  account.rewards = served.rewards;
  account.opponentEmote = served.opponentEmote;
  PlayedMatch match;
  match.matchId = "match-" + std::to_string(++matchesServed_);
  match.matchData = served.matchData;
  // The queued player plays player 1.
  if (match.matchData.is_object() && match.matchData.contains("m_Player1Info") &&
      match.matchData["m_Player1Info"].is_object()) {
    match.matchData["m_Player1Info"]["m_Id"] = uid;
  }
  match.seeds = served.firstSeeds;
  // Reseeded for each match, so the same served match starts the same series of unscripted seeds
  // each time it is played.
  account.roundSeeds.seed(served.roundSeed);
  MergeNotification(uid, {{"m_QueueId", 0},
                          {"m_MatchId", match.matchId},
                          {"m_MatchDate", kMatchDate},
                          {"m_LastRound", -1},
                          {"m_DisconnectionTime", 0},
                          {"m_SurrenderIdx", 0}});
  account.match = std::move(match);
}

// AnswerServedMatch tests `started` before calling this, so a repeated fetch or check does not
// push the disconnection time further back.
void SessionRoutes::StartMatch(Account& account, const std::string& uid) {
  account.started = true;
  MergeNotification(uid, {{"m_DisconnectionTime", NowMs() + kDisconnectionGraceMs}});
}

std::optional<ScriptedReply> SessionRoutes::AnswerServedMatch(const std::string& method, const std::string& route,
                                                              const nlohmann::json& body, Account& account,
                                                              const std::string& uid) {
  if (!route.starts_with("matches/current")) return std::nullopt;
  // A surrender leaves the match current, so that its rewards can still be fetched; fetching them
  // is what ends it.
  const bool current = account.match && !account.ended;
  if (route == "matches/current" && method == "GET") {
    if (!current) return ScriptedReply::Code(BackendResponseCode::MATCH_NOT_FOUND);
    if (!account.started && account.checksToStart <= 0) StartMatch(account, uid);
    nlohmann::json seeds = nlohmann::json::array();
    // Resolve appends the seeds of the rounds to this same list, so the limit of three keeps a
    // later fetch to the first seeds: with three to start and two rounds answered, the list can
    // hold nine.
    for (std::size_t i = 0; i < 3 && i < account.match->seeds.size(); ++i) seeds.push_back(account.match->seeds[i]);
    return ScriptedReply::Success({{"m_MatchData", account.match->matchData}, {"m_Replay", {{"m_Seeds", seeds}}}});
  }
  if (method == "POST" && route == "matches/current/check") {
    if (!current) return ScriptedReply::Code(BackendResponseCode::MATCH_NOT_FOUND);
    ++account.checks;
    // With checksToStart at 2 the second check starts the match; at 0 the first check or the fetch
    // of the data does, whichever comes first.
    if (!account.started && account.checks >= account.checksToStart) StartMatch(account, uid);
    return ScriptedReply::Success();
  }
  if (method == "POST" && route == "matches/current/surrender") {
    if (!current) return ScriptedReply::Code(BackendResponseCode::MATCH_NOT_FOUND);
    const std::int32_t index = PlaysPlayer1(*account.match, uid) ? 1 : 2;
    account.match->surrenderIndex = index;
    MergeNotification(uid, {{"m_SurrenderIdx", index}});
    return ScriptedReply::Success();
  }
  if (method == "POST" && route == "matches/current/emotes") {
    if (!body.is_object()) return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "an emote is expected");
    if (!current) return ScriptedReply::Code(BackendResponseCode::MATCH_NOT_FOUND);
    account.emotes.push_back(body);
    return ScriptedReply::Success();
  }
  if (method == "GET" && route == "matches/current/rewards") {
    if (!current) return ScriptedReply::Code(BackendResponseCode::MATCH_NOT_FOUND);
    // Calling an empty std::function would throw, so a match without one answers an empty object.
    nlohmann::json payload = account.rewards ? account.rewards(*account.match) : nlohmann::json::object();
    // account.match is kept for LastMatch, but further requests on the current match, a second one
    // for the rewards included, now answer MATCH_NOT_FOUND.
    account.ended = true;
    // The match is over: the document no longer names it.
    MergeNotification(uid, {{"m_MatchId", ""},
                            {"m_MatchDate", ""},
                            {"m_DisconnectionTime", 0},
                            {"m_LastRound", -1},
                            {"m_SurrenderIdx", 0}});
    return ScriptedReply::Success(std::move(payload));
  }
  return std::nullopt;
}

// Makes up the answer to a round without a script; account.match must be set. Each call draws
// three numbers from the generator, so a second call for the same round would shift the seeds of
// the later ones.
nlohmann::json SessionRoutes::ResolveUnscripted(Account& account, const std::string& uid, std::int32_t round,
                                                const nlohmann::json& body) {
  nlohmann::json seeds = nlohmann::json::array();
  // The generator's own numbers, the same on every platform.
  for (int i = 0; i < 3; ++i) seeds.push_back(static_cast<std::int32_t>(account.roundSeeds() % 1000));
  const bool player1 = PlaysPlayer1(*account.match, uid);
  // Reading an absent key of a const json is undefined, hence the test first; without actions the
  // side is null. Only the player's own side is filled in, the opponent's key being left out.
  const nlohmann::json side = body.contains("m_Actions") ? body["m_Actions"] : nlohmann::json();
  return {{"m_Round", round},
          {"m_RandomSeeds", seeds},
          {"m_RoundActions", {{player1 ? "m_Actions1" : "m_Actions2", side}}}};
}

void SessionRoutes::Resolve(Account& account, const std::string& uid, std::int32_t round,
                            const nlohmann::json& answer) {
  account.resolvedRound = answer;
  // The insert stands last in the condition, so a round is marked only while a match is current.
  // For a round answered again it reports false, which keeps the seeds and actions from being
  // recorded twice.
  if (account.match && !account.ended && account.answered.insert(round).second) {
    const nlohmann::json seeds = answer.value("m_RandomSeeds", nlohmann::json::array());
    for (std::size_t i = 0; i < 3 && seeds.is_array() && i < seeds.size(); ++i) {
      account.match->seeds.push_back(seeds[i].is_number_integer() ? seeds[i].get<std::int32_t>() : 0);
    }
    account.match->rounds.push_back(answer.value("m_RoundActions", nlohmann::json()));
  }
  MergeNotification(uid, {{"m_LastRound", round}});
  // The opponent greets once, when the first round is played.
  if (account.opponentEmote && account.match && !account.ended) {
    SendOpponentEmote(uid, *account.opponentEmote);
    // Emptied so that later rounds send nothing; FindMatch sets it again for the next match.
    account.opponentEmote.reset();
  }
}

}  // namespace local_backend
