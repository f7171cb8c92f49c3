/*
 * Keeps accounts, their tokens and the remembered sign-in of each app in memory. A custom token
 * leads to a user id and from there to the account; an id token is issued for an existing account
 * and leads back to its user id. The public methods hold one mutex while they use the maps and
 * return copies, so callers keep no reference into them. None of them may call another while
 * holding the lock, as it would lock the mutex twice.
 */
#include "platform/cloud/cloud_accounts.h"

#include <cstdio>
#include <stdexcept>

#include "platform/crypto/secure_random.h"

namespace platform {

namespace {

// Pads to six digits, so 7 gives "anonymous-000007"; larger numbers just get longer. The buffer
// holds this prefix with the 20 digits of the largest 64-bit number, but a much longer prefix
// would have its digits cut off.
std::string Numbered(const char* prefix, std::uint64_t n) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%06llu", prefix, static_cast<unsigned long long>(n));
  return buffer;
}

// 128 bits of the secure generator in hexadecimal after the prefix: a
// token that no other process can work out from what this one prints (its
// user ids, how many tokens it made). Without random numbers no token can
// be made safely, so none is.
std::string RandomToken(std::string_view prefix) {
  constexpr std::size_t kRandomBytes = 16;
  const Result<Bytes> drawn = SecureRandomBytes(kRandomBytes);
  // The callers hold the mutex at this point; their lock_guard releases it as the exception
  // leaves.
  if (!drawn) throw std::runtime_error("no token without random numbers: " + drawn.GetError().message);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string token(prefix);
  for (const std::uint8_t byte : drawn.Value()) {
    // The high half comes first, so the byte 0x3a gives "3a" and 16 bytes give 32 digits.
    token.push_back(kDigits[byte >> 4]);
    token.push_back(kDigits[byte & 0x0f]);
  }
  return token;
}

}  // namespace

std::string CloudAccounts::IssueCustomToken(std::string_view userId) {
  // An empty id gets an empty token and creates no account.
  if (userId.empty()) return {};
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) {
    // The first token for a user id creates its account, with no email and not marked as
    // anonymous. Later tokens find the same account and leave its profile as it is.
    it = accounts_.emplace(std::string(userId), Entry{CloudAccount{std::string(userId), {}, false, false}, {}}).first;
  }
  // A new token never meets an issued one (2^-128 per pair); drawn again
  // if it did, so no token names two users.
  std::string token;
  do {
    token = RandomToken("custom-token-");
  } while (customTokens_.count(token) != 0);
  customTokens_[token] = std::string(userId);
  return token;
}

// Changes existing accounts only; an unknown user id gives false and creates nothing.
bool CloudAccounts::SetProfile(std::string_view userId, std::string email, bool emailVerified) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) return false;
  it->second.account.email = std::move(email);
  it->second.account.emailVerified = emailVerified;
  return true;
}

std::optional<std::string> CloudAccounts::VerifyIdToken(std::string_view idToken) const {
  std::lock_guard lock(mutex_);
  auto it = idTokens_.find(idToken);
  if (it == idTokens_.end()) return std::nullopt;
  return it->second;
}

std::optional<CloudAccount> CloudAccounts::Find(std::string_view userId) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) return std::nullopt;
  return it->second.account;
}

std::size_t CloudAccounts::Count() const {
  std::lock_guard lock(mutex_);
  return accounts_.size();
}

std::optional<CloudAccount> CloudAccounts::RedeemCustomToken(std::string_view customToken) const {
  std::lock_guard lock(mutex_);
  // Two lookups, token to user id and user id to account; a miss in either gives none.
  auto token = customTokens_.find(customToken);
  if (token == customTokens_.end()) return std::nullopt;
  auto account = accounts_.find(token->second);
  if (account == accounts_.end()) return std::nullopt;
  return account->second.account;
}

CloudAccount CloudAccounts::CreateAnonymous() {
  std::lock_guard lock(mutex_);
  std::string id;
  // An id can already be taken, as IssueCustomToken accepts any text: if "anonymous-000001"
  // exists, the counter moves on to the next number.
  do {
    id = Numbered("anonymous-", nextAnonymous_++);
  } while (accounts_.count(id) != 0);
  CloudAccount account{id, {}, false, true};
  // The map gets its own copy, so a later SetProfile does not change the account returned here.
  accounts_.emplace(id, Entry{account, {}});
  return account;
}

std::string CloudAccounts::IssueIdToken(std::string_view userId) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) return {};
  Entry& entry = it->second;
  std::string token;
  do {
    token = RandomToken("id-token-");
  } while (idTokens_.count(token) != 0);
  // The token is moved into the entry first, so the next lines must read it from there.
  entry.currentIdToken = std::move(token);
  idTokens_[entry.currentIdToken] = entry.account.userId;
  return entry.currentIdToken;
}

// Empty for an unknown user and also before the first IssueIdToken; after several, it is the
// latest token.
std::string CloudAccounts::CurrentIdToken(std::string_view userId) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  return it == accounts_.end() ? std::string() : it->second.currentIdToken;
}

void CloudAccounts::RememberSignIn(std::string_view appName, std::string_view userId) {
  std::lock_guard lock(mutex_);
  // One user per app: a second sign-in under the same name replaces the first.
  signedIn_[std::string(appName)] = std::string(userId);
}

void CloudAccounts::ForgetSignIn(std::string_view appName) {
  std::lock_guard lock(mutex_);
  // Forgetting an app that has no sign-in does nothing.
  if (auto it = signedIn_.find(appName); it != signedIn_.end()) signedIn_.erase(it);
}

std::optional<std::string> CloudAccounts::RememberedSignIn(std::string_view appName) const {
  std::lock_guard lock(mutex_);
  auto it = signedIn_.find(appName);
  if (it == signedIn_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
