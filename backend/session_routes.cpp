/*
 * Answers the session's routes from state kept for each account, so that what one request stores a
 * later one reads back. The constructor registers a handler with the backend; for each request it
 * works out the caller, takes the lock and offers the request to one group of routes after another
 * until one answers. Tests set up and inspect the same state from their own thread, which is why
 * the accounts and the shared scripts are used under mutex_. What the client watches, such as its
 * notifications, is not kept here but merged into its document in the backend's cloud.
 */
#include "backend/session_routes.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "backend/fbt_check.h"
#include "backend/progression_answers.h"
#include "backend/session_defaults.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {

namespace {

constexpr const char* kSeenPrefix = "players/self/notification/seen/";
constexpr std::string_view kHeroesPrefix = "inventory/heroes/";
constexpr std::string_view kMint = "/mint";

// Two notifications are the same when time, type and id all agree. A missing field counts as null,
// so a body with only a timestamp does not match a stored entry that also has a type. Both
// arguments must be objects, because value() throws on anything else.
bool SameNotification(const nlohmann::json& a, const nlohmann::json& b) {
  return a.value("m_Timestamp", nlohmann::json()) == b.value("m_Timestamp", nlohmann::json()) &&
         a.value("m_Type", nlohmann::json()) == b.value("m_Type", nlohmann::json()) &&
         a.value("m_Id", nlohmann::json()) == b.value("m_Id", nlohmann::json());
}

}  // namespace

SessionRoutes::SessionRoutes(LoopbackBackend& backend) : backend_(backend) {
  // The standing answers of these routes would hide the stored state.
  const std::pair<std::string, std::string> taken[] = {
      {"GET", "users/self"},
      {"PUT", "users/self"},
      {"PUT", "users/self/legal"},
      {"GET", "tournaments/current/players/self"},
      {"POST", "players/self/notification/delete/all"},
      {"POST", "players/self/log-event"},
      {"POST", "battlepass/" + SessionDefaults().battlePassId + "/start"},
      {"POST", "battlepass/current/quests/claim"},
  };
  for (const auto& [method, path] : taken) backend_.Forget(method, path);
  // The handler captures this, so the object must stay where it is for as long as the handler is
  // registered.
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

// Switches who later requests count for. The accounts themselves are kept, so signing in again as
// an earlier user finds that user's state unchanged.
void SessionRoutes::SignIn(std::string cloudUserId) {
  std::lock_guard lock(mutex_);
  signedIn_ = std::move(cloudUserId);
}

// Replaces the whole player document and creates the account if it is new. Until a document is
// set, the routes that need one answer USER_NOT_FOUND.
void SessionRoutes::SetPlayer(const std::string& cloudUserId, nlohmann::json player) {
  std::lock_guard lock(mutex_);
  accounts_[cloudUserId].player = std::move(player);
}

void SessionRoutes::SetMissingData(const std::string& cloudUserId, bool missing) {
  std::lock_guard lock(mutex_);
  accounts_[cloudUserId].missingData = missing;
}

// An empty optional lifts the ban. It is the presence that counts and not the number, so a ban of
// 0 seconds still bans.
void SessionRoutes::SetBan(const std::string& cloudUserId, std::optional<std::int64_t> unbanSeconds) {
  std::lock_guard lock(mutex_);
  accounts_[cloudUserId].ban = unbanSeconds;
}

void SessionRoutes::SetTournament(nlohmann::json tournament) {
  std::lock_guard lock(mutex_);
  tournament_ = std::move(tournament);
}

// An empty id means that the won tutorial answers with an empty list of chests.
void SessionRoutes::SetTutorialChest(std::string chestId) {
  std::lock_guard lock(mutex_);
  tutorialChest_ = std::move(chestId);
}

// Sharing ownership keeps the content alive while AnswerProgression works on the bare pointer it
// is given. A null pointer takes the content away again.
void SessionRoutes::GrantQuestRewardsFrom(std::shared_ptr<const SampleContent> content) {
  std::lock_guard lock(mutex_);
  questRewards_ = std::move(content);
}

// Works in either order with the player's post: a script that comes first waits for AnswerMatch to
// find it, and one that comes second resolves the round here. The script holds for every account,
// not just one.
void SessionRoutes::ScriptOpponentRound(std::int32_t round, nlohmann::json roundActions) {
  // Anything but an object becomes an empty one, as the round number could not be set on it
  // otherwise. A number already in the actions is overwritten by the argument.
  if (!roundActions.is_object()) roundActions = nlohmann::json::object();
  roundActions["m_Round"] = round;
  std::lock_guard lock(mutex_);
  opponentRounds_[round] = roundActions;
  // A player whose side is in already has the round resolved now.
  for (auto& [uid, account] : accounts_) {
    if (account.rounds.count(round) == 0) continue;
    Resolve(account, uid, round, roundActions);
  }
}

bool SessionRoutes::SetServerConfigField(const std::string& field, const nlohmann::json& value) {
  // The closing true asks for a merge, so the other fields of the configuration stay as they are.
  // No lock is needed, since only the backend is touched.
  return backend_.Write({ServerConfigPath(backend_.Target()), {{field, value}}, true});
}

bool SessionRoutes::SetNotificationField(const std::string& cloudUserId, const std::string& field,
                                         const nlohmann::json& value) {
  return MergeNotification(cloudUserId, {{field, value}});
}

// Takes no lock itself, because AnswerNotifications calls it while the request already holds
// mutex_.
bool SessionRoutes::MergeNotification(const std::string& uid, const nlohmann::json& fields) {
  return backend_.Write({NotificationPath(backend_.Target(), uid), fields, true});
}

// Returns a copy, so the caller can read it after the lock is gone. An unknown account and one
// without a document both give an empty result, and asking does not create an account.
std::optional<nlohmann::json> SessionRoutes::Player(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.player : std::nullopt;
}

nlohmann::json SessionRoutes::User(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.user : nlohmann::json::object();
}

bool SessionRoutes::Enrolled(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() && found->second.enrolled;
}

// Holds the last body posted for each round, as a repeated post replaces the one before it.
std::map<std::int32_t, nlohmann::json> SessionRoutes::PostedRounds(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.rounds : std::map<std::int32_t, nlohmann::json>();
}

std::optional<std::int64_t> SessionRoutes::LastSeen(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.lastSeen : std::nullopt;
}

// One list for all accounts, in the order the events came in.
std::vector<nlohmann::json> SessionRoutes::LoggedEvents() const {
  std::lock_guard lock(mutex_);
  return events_;
}

// From here on a token's user decides whose account a request is for; before, a token is ignored
// in favour of the signed-in user.
void SessionRoutes::RequireIdTokens() {
  backend_.RequirePlayerTokens();
  std::lock_guard lock(mutex_);
  requireIdTokens_ = true;
}

std::string SessionRoutes::CallerOf(const LoggedRequest& request) const {
  const std::optional<std::string> caller = IdTokenUser(backend_.Cloud(), request);
  std::lock_guard lock(mutex_);
  // Untokened player requests were answered by the backend before this.
  return requireIdTokens_ && caller ? *caller : signedIn_;
}

// The change runs under the lock and edits the stored document in place, so no other request sees
// it half done. It is not called at all for an account without a document.
ScriptedReply SessionRoutes::WithPlayer(const std::string& cloudUserId,
                                        const std::function<ScriptedReply(nlohmann::json& player)>& change) {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  if (found == accounts_.end() || !found->second.player)
    return ScriptedReply::Code(BackendResponseCode::USER_NOT_FOUND);
  return change(*found->second.player);
}

std::optional<ScriptedReply> SessionRoutes::Answer(const LoggedRequest& request) {
  const std::string route = request.Route();
  const nlohmann::json body = request.BodyJson();
  // CallerOf takes mutex_ on its own, so it has to finish before the lock below is taken.
  const std::string uid = CallerOf(request);
  std::lock_guard lock(mutex_);
  // Any caller gets an account on the first request, even if no test has set one up.
  Account& account = accounts_[uid];
  if (auto answered = AnswerQueue(request, route, account, uid)) return answered;
  if (auto answered = AnswerPlayer(request.method, route, body, account)) return answered;
  // The query is what follows the first question mark: "a/b?x=1" gives "x=1", and a target without
  // one gives an empty string.
  const std::size_t question = request.target.find('?');
  const std::string query = question == std::string::npos ? std::string() : request.target.substr(question + 1);
  if (auto answered = AnswerProgression(request.method, route, query, body, account.player, backend_.NowMs(),
                                        questRewards_.get())) {
    return answered;
  }
  if (auto answered = AnswerMatch(request.method, route, body, account, uid)) return answered;
  // The last group in the chain; an empty result here tells the backend that these routes have no
  // answer for the request.
  return AnswerNotifications(request.method, route, body, account, uid);
}

std::optional<ScriptedReply> SessionRoutes::AnswerPlayer(const std::string& method, const std::string& route,
                                                         const nlohmann::json& body, Account& account) {
  // A new day answers with the same stored document as the first fetch.
  if (method == "GET" && (route == "GetPlayerData" || route == "NewDay")) {
    // The ban comes first, so a banned account without a document is answered as banned and not as
    // unknown.
    if (account.ban) return ScriptedReply::Banned(*account.ban);
    if (!account.player) return ScriptedReply::Code(BackendResponseCode::USER_NOT_FOUND);
    return ScriptedReply::Success({{"m_Playerdata", *account.player}, {"m_MissingData", account.missingData}});
  }
  if (route == "users/self" && method == "GET") return ScriptedReply::Success(account.user);
  if (route == "users/self" && method == "PUT") {
    if (!body.is_object()) return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a user record is expected");
    // Only the keys in the body change: {"a":1,"b":2} updated with {"b":3} becomes {"a":1,"b":3}.
    // A nested object is replaced as a whole.
    account.user.update(body);
    return ScriptedReply::Success(account.user);
  }
  if (route == "users/self/legal" && method == "PUT") {
    if (!body.is_object()) return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a legal record is expected");
    // Legal consent lands in the same record that "users/self" returns, though this answer does
    // not repeat it.
    account.user.update(body);
    return ScriptedReply::Success();
  }
  const bool tutorialFlag = route == "players/self/accountflag/tutorial";
  if ((route == "players/self/accountflag" || tutorialFlag) && method == "PUT") {
    if (!account.player) return ScriptedReply::Code(BackendResponseCode::USER_NOT_FOUND);
    if (!body.is_object() || !body.contains("flag") || !body["flag"].is_number_integer()) {
      return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a flag is expected");
    }
    nlohmann::json& player = *account.player;
    const std::int64_t flags = player.value("m_AccountFlags", std::int64_t{0});
    // Flags are only ever added: 1 stored and 4 posted give 5, and posting 4 again leaves 5.
    player["m_AccountFlags"] = flags | body["flag"].get<std::int64_t>();
    if (!tutorialFlag) return ScriptedReply::Success();
    // The won tutorial's skulls and trophies, and its chest.
    const auto integer = [&body](const char* key) {
      // A key that is absent or not an integer counts as 0, so the tutorial's answer does not
      // depend on the client sending both numbers.
      return body.contains(key) && body[key].is_number_integer() ? body[key].get<std::int64_t>() : std::int64_t{0};
    };
    const std::int64_t skulls = integer("skulls");
    const std::int64_t elo = integer("elo");
    nlohmann::json chests = nlohmann::json::array();
    if (!tutorialChest_.empty()) chests.push_back({{"m_ChestId", tutorialChest_}});
    // The two amounts are echoed back as deltas; the stored player document gains the flag but not
    // the skulls or trophies.
    return ScriptedReply::Success(
        {{"deltaSkulls", skulls}, {"deltaElo", elo}, {"chests", chests}, {"player", nullptr}});
  }
  if (route == "players/self/heroes" && method == "GET") {
    if (!account.player) return ScriptedReply::Code(BackendResponseCode::USER_NOT_FOUND);
    return ScriptedReply::Success(account.player->value("m_Heroes", nlohmann::json::array()));
  }
  // Accepted without storing anything, so a later fetch does not show the selection.
  if (route == "players/self/selection" && method == "PUT") return ScriptedReply::Success();
  if (route == "tournaments/current/players/self" && method == "PUT") return ScriptedReply::Success();
  if (route == "players/self/emotes" && method == "PUT") {
    // The equipped emotes become the document's setup.
    if (!account.player) return ScriptedReply::Code(BackendResponseCode::USER_NOT_FOUND);
    if (!body.is_object() || !body.contains("emotesIds") || !body["emotesIds"].is_array()) {
      return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a list of emote ids is expected");
    }
    (*account.player)["m_Emotes"]["m_Setup"] = body["emotesIds"];
    return ScriptedReply::Success();
  }
  // The length test demands at least one character between the two parts. In
  // "inventory/heroes/mint" they share a slash, so both would match, but 21 characters less 17 and
  // 5 would wrap below zero in the length passed to substr.
  if (method == "POST" && route.rfind(kHeroesPrefix, 0) == 0 && route.size() > kHeroesPrefix.size() + kMint.size() &&
      route.compare(route.size() - kMint.size(), kMint.size(), kMint) == 0) {
    // A mint under way: its id, and the hero instance it is for.
    const std::string hero = route.substr(kHeroesPrefix.size(), route.size() - kHeroesPrefix.size() - kMint.size());
    // The id is made from the hero alone, so minting the same hero again gives the same mint id.
    return ScriptedReply::Success({{"mintId", "mint-" + hero}, {"inGameId", hero}});
  }
  if (route == "tournaments/current" && method == "GET") return ScriptedReply::Success(tournament_);
  if (route == "tournaments/current/players" && method == "POST") {
    account.enrolled = true;
    return ScriptedReply::Success();
  }
  if (route == "tournaments/current/players/self" && method == "GET") {
    // Enrolling is a step of its own: until the POST above has set the flag, the player is not
    // part of the tournament.
    if (!account.enrolled) return ScriptedReply::Code(BackendResponseCode::TOURNAMENT_PLAYER_NOT_FOUND);
    nlohmann::json player = nlohmann::json::object();
    if (account.player) player["m_PlayerId"] = account.player->value("m_Id", std::string());
    return ScriptedReply::Success(player);
  }
  if (route == "players/self/log-event" && method == "POST") {
    events_.push_back(body);
    return ScriptedReply::Success();
  }
  return std::nullopt;
}

std::optional<ScriptedReply> SessionRoutes::AnswerMatch(const std::string& method, const std::string& route,
                                                        const nlohmann::json& body, Account& account,
                                                        const std::string& uid) {
  // Only the posting and fetching of actions is handled here; the other routes go on to the served
  // match.
  if (route != "matches/current/actions") return AnswerServedMatch(method, route, body, account, uid);
  if (method == "GET") {
    // A client may ask before the other side is in. This code tells it that no round has been
    // resolved yet.
    if (!account.resolvedRound) return ScriptedReply::Code(BackendResponseCode::INVALID_MATCH_ACTIONS);
    return ScriptedReply::Success(*account.resolvedRound);
  }
  if (method != "POST") return std::nullopt;
  if (!body.is_object() || !body.contains("m_Round") || !body["m_Round"].is_number_integer()) {
    return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a round is expected");
  }
  const auto round = body["m_Round"].get<std::int32_t>();
  // Stored before anything is resolved, so that ScriptOpponentRound can still pick up the player's
  // side if its script comes later.
  account.rounds[round] = body;
  // A scripted round takes precedence over the served match. With neither, the post still succeeds
  // and the round stays open.
  const auto opponent = opponentRounds_.find(round);
  if (opponent != opponentRounds_.end()) {
    // Both sides are in: the round is resolved and its counter raised.
    Resolve(account, uid, round, opponent->second);
  } else if (account.match && !account.ended && account.answered.count(round) == 0) {
    // Reached once for each round of a running match: with round 0 already answered, posting it
    // again succeeds without drawing new seeds or counting a second round.
    Resolve(account, uid, round, ResolveUnscripted(account, uid, round, body));
  }
  return ScriptedReply::Success();
}

std::optional<ScriptedReply> SessionRoutes::AnswerNotifications(const std::string& method, const std::string& route,
                                                                const nlohmann::json& body, Account& account,
                                                                const std::string& uid) {
  if (method == "GET" && route.rfind(kSeenPrefix, 0) == 0) {
    // What follows the prefix is the timestamp, so "players/self/notification/seen/1700" gives
    // "1700" and a route that ends at the prefix gives an empty text, which is refused.
    const std::string text = route.substr(std::string(kSeenPrefix).size());
    // Digits only, and few enough to fit the timestamp.
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a timestamp is expected");
    }
    // The conversion cannot overflow: 18 nines are still below the largest 64-bit value, which has
    // 19 digits.
    account.lastSeen = std::stoll(text);
    if (account.player) (*account.player)["m_LastNotificationSeen"] = *account.lastSeen;
    return ScriptedReply::Success();
  }
  const bool deleteOne = method == "POST" && route == "players/self/notification/delete";
  const bool deleteAll = method == "POST" && route == "players/self/notification/delete/all";
  if (!deleteOne && !deleteAll) return std::nullopt;
  // Only the single delete needs a body; deleting all ignores whatever was sent.
  if (deleteOne && !body.is_object()) {
    return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, "a notification is expected");
  }
  platform::FakeCloud* cloud = backend_.Cloud();
  const std::string path = NotificationPath(backend_.Target(), uid);
  // Without a cloud the snapshot is empty, and without a document nothing is written. Both still
  // count as success, and no document is created just to hold an empty list.
  const platform::DocumentSnapshot held = cloud != nullptr ? cloud->documents.Get(path) : platform::DocumentSnapshot();
  if (held.Exists()) {
    nlohmann::json kept = nlohmann::json::array();
    const nlohmann::json list = held.Data().value("m_Notifications", nlohmann::json::array());
    // For deleting all the loop is skipped, so the kept list stays empty and clears the stored
    // one.
    if (deleteOne && list.is_array()) {
      for (const nlohmann::json& notification : list) {
        // Drops every entry equal to the body, duplicates included. If none matches, the same list
        // is written back.
        if (!SameNotification(notification, body)) kept.push_back(notification);
      }
    }
    // Arrays are replaced whole by a merge.
    MergeNotification(uid, {{"m_Notifications", kept}});
  }
  return ScriptedReply::Success();
}

}  // namespace local_backend
