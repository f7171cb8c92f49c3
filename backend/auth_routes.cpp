/*
 * Answers the account requests of the local backend from maps held in memory. Answer serves guest
 * and Tolk log-in and registration, which need no signed-in user, and hands the rest to
 * AnswerSignedIn, which settles whose request it is before it touches an account. A device or Tolk
 * id leads to a cloud user id, and that id is the key to both the account here and the player
 * document in SessionRoutes. One mutex guards the maps, the id counter and the token check, and it
 * is released before the player store is called.
 */
#include "backend/auth_routes.h"

#include <array>
#include <utility>

#include "backend/fbt_check.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {

namespace {

// Each kind makes one route, such as auth/steam/link, and is also the key under which the link is
// stored.
constexpr std::array<const char*, 4> kLinkKinds = {"tolk", "steam", "elixir", "playstation"};
// The equals sign belongs to the prefix, so a parameter whose name merely starts the same way does
// not match.
constexpr std::string_view kReferralQuery = "referralCode=";

// A text member of the body, none when it is missing, null or not a text.
std::optional<std::string> TextOf(const nlohmann::json& body, const char* name) {
  // The order matters: a const JSON value may be indexed by name only when it is an object that
  // has that member.
  if (!body.is_object() || !body.contains(name) || !body[name].is_string()) return std::nullopt;
  return body[name].get<std::string>();
}

// Returns -1 for a character that is no hex digit, which the caller takes as a broken escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A query value with its percent escapes and '+' decoded; none for a
// broken escape.
std::optional<std::string> DecodeQueryValue(std::string_view text) {
  // For example, "a%26b" becomes "a&b": the digits 2 and 6 give 2 * 16 + 6 = 38, the code of '&'.
  std::string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      value += ' ';
    } else if (text[i] == '%') {
      // Both digits must lie inside the text; "%4" has size 2, so with i at 0 the test 2 >= 2
      // rejects it.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      value += static_cast<char>(high * 16 + low);
      // Skips the two digits; the loop's own step then passes the percent sign.
      i += 2;
    } else {
      value += text[i];
    }
  }
  return value;
}

// The value of one query parameter of the request's target.
std::optional<std::string> QueryValue(const LoggedRequest& request, std::string_view prefix) {
  // The views below point into request.target, so nothing is copied until the value is decoded.
  // The first matching parameter decides the result: an empty value gives an empty string, while a
  // broken escape gives none, just as a missing parameter does.
  const std::size_t question = request.target.find('?');
  if (question == std::string::npos) return std::nullopt;
  std::string_view query(request.target);
  query.remove_prefix(question + 1);
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    // The query is split at '&' before decoding, so an encoded "%26" stays part of its value.
    if (pair.starts_with(prefix)) return DecodeQueryValue(pair.substr(prefix.size()));
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

ScriptedReply BadRequest(const char* what) { return ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, what); }

}  // namespace

AuthRoutes::AuthRoutes(LoopbackBackend& backend, SessionRoutes& players) : backend_(backend), players_(players) {
  // The handler captures this object, and Answer returns none for a request that is not one of
  // these routes.
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void AuthRoutes::SetTolkTokenCheck(TolkTokenCheck check) {
  // TolkAccountOf runs the check with this same mutex held, so a check must not call back into
  // methods here that lock it; std::mutex is not recursive.
  std::lock_guard lock(mutex_);
  tolkCheck_ = std::move(check);
}

std::string AuthRoutes::SetGuestPlayer(const std::string& deviceId, nlohmann::json player) {
  std::string uid;
  {
    std::lock_guard lock(mutex_);
    const auto known = guests_.find(deviceId);
    // A known device keeps its user id and only its document is replaced; NewUser runs only for a
    // device not seen before.
    uid = known != guests_.end() ? known->second : NewUser("guest");
    guests_[deviceId] = uid;
  }
  // A player record carries its account's id, as a new one does.
  if (player.is_object() && !player.contains("m_Id")) player["m_Id"] = uid;
  players_.SetPlayer(uid, std::move(player));
  return uid;
}

std::string AuthRoutes::SetTolkPlayer(const std::string& tolkUserId, nlohmann::json player) {
  std::string uid;
  {
    std::lock_guard lock(mutex_);
    const auto known = tolkUsers_.find(tolkUserId);
    uid = known != tolkUsers_.end() ? known->second : NewUser("tolk");
    tolkUsers_[tolkUserId] = uid;
  }
  // Both ids are filled in only where the document lacks them, so a test can give a record with
  // ids of its own.
  if (player.is_object() && !player.contains("m_TolkId")) player["m_TolkId"] = tolkUserId;
  if (player.is_object() && !player.contains("m_Id")) player["m_Id"] = uid;
  players_.SetPlayer(uid, std::move(player));
  return uid;
}

void AuthRoutes::SetPendingRewards(const std::string& cloudUserId, nlohmann::json rewards) {
  // Anything but an array counts as no rewards, so a claim always answers with a list.
  if (!rewards.is_array()) rewards = nlohmann::json::array();
  std::lock_guard lock(mutex_);
  // Indexing creates the account record when the user id is not known yet.
  accounts_[cloudUserId].pendingRewards = std::move(rewards);
}

std::optional<std::string> AuthRoutes::GuestUser(const std::string& deviceId) const {
  std::lock_guard lock(mutex_);
  const auto found = guests_.find(deviceId);
  return found != guests_.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

std::optional<std::string> AuthRoutes::TolkUser(const std::string& tolkUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = tolkUsers_.find(tolkUserId);
  return found != tolkUsers_.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

// Returns a copy made under the lock. An unknown user and a user without links both give an empty
// map.
std::map<std::string, std::string> AuthRoutes::Links(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.links : std::map<std::string, std::string>();
}

std::optional<nlohmann::json> AuthRoutes::TolkRegistration(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.tolkRegistration : std::nullopt;
}

std::optional<std::string> AuthRoutes::ReferralCode(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.referralCode : std::nullopt;
}

std::size_t AuthRoutes::RewardClaims(const std::string& cloudUserId) const {
  std::lock_guard lock(mutex_);
  const auto found = accounts_.find(cloudUserId);
  return found != accounts_.end() ? found->second.rewardClaims : 0;
}

nlohmann::json AuthRoutes::NewPlayer(const std::string& cloudUserId) {
  return {{"m_Id", cloudUserId}, {"m_EULAVersion", ""}, {"m_AccountFlags", 0}};
}

// The caller must hold mutex_, since this changes the counter and the accounts without locking.
// Guests and Tolk users share the counter, so a guest followed by a Tolk user gives "guest-user-1"
// and "tolk-user-2".
std::string AuthRoutes::NewUser(std::string_view kind) {
  std::string uid(kind);
  uid.append("-user-").append(std::to_string(nextUser_++));
  // Creates the empty account record at once.
  accounts_[uid];
  return uid;
}

// The caller must hold mutex_. A check that was set decides alone, even on an empty token; without
// one the token's text is itself the Tolk user id, so "bea" proves the account "bea".
std::optional<std::string> AuthRoutes::TolkAccountOf(std::string_view token) const {
  if (tolkCheck_) return tolkCheck_(token);
  if (token.empty()) return std::nullopt;
  return std::string(token);
}

std::optional<std::string> AuthRoutes::CallerOf(const LoggedRequest& request) const {
  return IdTokenUser(backend_.Cloud(), request);
}

// Builds the answer shared by log-ins and registrations. A null user, the default that guests rely
// on, is replaced by a minimal one with the EULA not accepted.
ScriptedReply AuthRoutes::LoggedIn(const std::string& cloudUserId, nlohmann::json user) {
  platform::FakeCloud* cloud = backend_.Cloud();
  if (cloud == nullptr) return ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR, "the backend has no cloud");
  if (user.is_null()) user = {{"id", cloudUserId}, {"acceptEULA", false}};
  return ScriptedReply::Success({{"userId", cloudUserId},
                                 {"authToken", cloud->accounts.IssueCustomToken(cloudUserId)},
                                 {"username", nullptr},
                                 {"missingUserData", false},
                                 {"user", std::move(user)}});
}

std::optional<ScriptedReply> AuthRoutes::Answer(const LoggedRequest& request) {
  const std::string route = request.Route();
  if (request.method != "POST" && request.method != "PUT") return std::nullopt;
  const nlohmann::json body = request.BodyJson();

  if (request.method == "POST" && (route == "auth/guest/login" || route == "auth/guest/register")) {
    const std::optional<std::string> deviceId = TextOf(body, "deviceId");
    if (!deviceId || deviceId->empty()) return BadRequest("a device id is expected");
    std::string uid;
    {
      // Lookup and insertion happen under one lock, so two registrations of the same device at the
      // same time cannot both make an account.
      std::lock_guard lock(mutex_);
      const auto known = guests_.find(*deviceId);
      if (route == "auth/guest/login") {
        if (known == guests_.end()) return ScriptedReply::Code(BackendResponseCode::USER_NOT_FOUND);
        uid = known->second;
      } else {
        if (known != guests_.end()) return ScriptedReply::Code(BackendResponseCode::USER_ALREADY_EXISTS);
        uid = NewUser("guest");
        guests_[*deviceId] = uid;
      }
    }
    // Only a registration writes a player record; a log-in must leave the stored progress as it
    // is.
    if (route == "auth/guest/register") players_.SetPlayer(uid, NewPlayer(uid));
    return LoggedIn(uid);
  }

  if (request.method == "POST" && (route == "auth/tolk/login" || route == "auth/tolk/register")) {
    const std::optional<std::string> token = TextOf(body, "token");
    std::string uid;
    std::string tolkUser;
    {
      std::lock_guard lock(mutex_);
      // A missing token is passed on as an empty one, so without a check set it ends as
      // UNAUTHORIZED and not as BAD_REQUEST.
      const std::optional<std::string> proven = TolkAccountOf(token.value_or(""));
      if (!proven) return ScriptedReply::Code(BackendResponseCode::UNAUTHORIZED, "the Tolk token is not valid");
      tolkUser = *proven;
      const auto known = tolkUsers_.find(tolkUser);
      if (route == "auth/tolk/login") {
        if (known == tolkUsers_.end()) return ScriptedReply::Code(BackendResponseCode::USER_NOT_FOUND);
        uid = known->second;
      } else {
        if (known != tolkUsers_.end()) return ScriptedReply::Code(BackendResponseCode::USER_ALREADY_EXISTS);
        uid = NewUser("tolk");
        tolkUsers_[tolkUser] = uid;
        nlohmann::json registration = body;
        // The registration is kept for tests to read, without the token that came with it.
        registration.erase("token");
        accounts_[uid].tolkRegistration = std::move(registration);
      }
    }
    if (route == "auth/tolk/register") {
      nlohmann::json player = NewPlayer(uid);
      player["m_TolkId"] = tolkUser;
      players_.SetPlayer(uid, std::move(player));
    }
    // The EULA answer is taken from this request's body, not from the stored player; a body
    // without the field gives false.
    return LoggedIn(uid, {{"id", uid}, {"acceptEULA", body.is_object() && body.value("eulaAccepted", false)}});
  }

  return AnswerSignedIn(request, route);
}

std::optional<ScriptedReply> AuthRoutes::AnswerSignedIn(const LoggedRequest& request, const std::string& route) {
  std::optional<std::string> linkKind;
  for (const char* kind : kLinkKinds) {
    if (route == std::string("auth/") + kind + "/link") linkKind = kind;
  }
  const bool rewards = request.method == "POST" && route == "users/self/rewards";
  const bool referral = request.method == "PUT" && route == "users/self/referral-code";
  // Leaves foreign routes before the caller is checked, so that they are not answered with
  // UNAUTHORIZED from here.
  if (!(linkKind && request.method == "POST") && !rewards && !referral) return std::nullopt;

  const std::optional<std::string> caller = CallerOf(request);
  if (!caller) return ScriptedReply::Code(BackendResponseCode::UNAUTHORIZED);

  if (rewards) {
    std::lock_guard lock(mutex_);
    Account& account = accounts_[*caller];
    ++account.rewardClaims;
    // Takes the whole list and leaves an empty one in a single step, so the next claim answers
    // with []. The counter above also counts claims that grant nothing.
    nlohmann::json granted = std::exchange(account.pendingRewards, nlohmann::json::array());
    return ScriptedReply::Success({{"rewards", std::move(granted)}});
  }
  if (referral) {
    const std::optional<std::string> code = QueryValue(request, kReferralQuery);
    if (!code || code->empty()) return BadRequest("a referral code is expected");
    std::lock_guard lock(mutex_);
    accounts_[*caller].referralCode = *code;
    return ScriptedReply::Success();
  }

  const std::optional<std::string> token = TextOf(request.BodyJson(), "token");
  if (!token || token->empty()) return BadRequest("a token is expected");
  if (*linkKind != "tolk") {
    std::lock_guard lock(mutex_);
    // Linking the same kind again replaces the earlier token.
    accounts_[*caller].links[*linkKind] = *token;
    return ScriptedReply::Success();
  }
  std::string tolkUser;
  {
    std::lock_guard lock(mutex_);
    const std::optional<std::string> proven = TolkAccountOf(*token);
    if (!proven) return ScriptedReply::Code(BackendResponseCode::UNAUTHORIZED, "the Tolk token is not valid");
    tolkUser = *proven;
    const auto known = tolkUsers_.find(tolkUser);
    // Linking a Tolk account the caller already holds passes and only refreshes the token; one
    // held by another user is refused before anything is changed.
    if (known != tolkUsers_.end() && known->second != *caller) {
      return ScriptedReply::Code(BackendResponseCode::USER_ALREADY_LINKED_TOLK);
    }
    tolkUsers_[tolkUser] = *caller;
    accounts_[*caller].links["tolk"] = *token;
  }
  // This is a copy of the record, so the new Tolk id counts only once it is stored again. A
  // missing record, or one that is no object, is left alone.
  if (std::optional<nlohmann::json> player = players_.Player(*caller); player && player->is_object()) {
    (*player)["m_TolkId"] = tolkUser;
    players_.SetPlayer(*caller, std::move(*player));
  }
  return ScriptedReply::Success();
}

}  // namespace local_backend
