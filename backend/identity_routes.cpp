/*
 * Plays the identity platform for the backend's identity listener: it creates log-in attempts,
 * reports their status and records accepted terms. `Answer` sorts the incoming requests and hands
 * status queries to `AnswerStatus`, which seals the user's token under the key given out when the
 * attempt was created. The page and test methods only change what later status requests will find.
 * All of them share the attempts, tokens and outcome under one non-recursive mutex, so a method
 * that takes the lock must not be called by one that holds it.
 */
#include "backend/identity_routes.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "backend/envelopes.h"
#include "core/settings/client_settings.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"
#include "platform/crypto/secure_random.h"

namespace local_backend {

namespace {

// These values are part of the format that `EncryptToken` writes. The reader has to use the same
// ones, since neither the iteration count nor any length is stored with the sealed token.
constexpr std::uint32_t kIterations = 100000;
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;

// Random letters and digits: texts that are their own UTF-8 bytes.
std::string RandomText(std::size_t length) {
  static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  text.reserve(length);
  for (std::size_t i = 0; i < length; ++i) {
    const platform::Result<std::uint64_t> draw = platform::SecureRandomBelow(kAlphabet.size());
    // Throws rather than returning a shorter or weaker text, because ids, keys and tokens all come
    // from here.
    if (!draw) throw std::runtime_error("no random numbers: " + draw.GetError().message);
    text.push_back(kAlphabet[static_cast<std::size_t>(draw.Value())]);
  }
  return text;
}

ScriptedReply IdentityReply(int status, nlohmann::json payload = nullptr) {
  return ScriptedReply::Identity(status, std::move(payload), status);
}

// "%2F" and the like read back, so an id is found however it was written.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Needs two characters after the sign: "a%2Fb" becomes "a/b", while a "%2" at the end is
    // copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      const std::string hex(text.substr(i + 1, 2));
      char* end = nullptr;
      const long value = std::strtol(hex.c_str(), &end, 16);
      // `strtol` stops at the first character that is not hexadecimal, so `end` reaches the second
      // position only if both were read. Otherwise, as in "%zz", the sign is kept literally.
      if (end == hex.c_str() + 2) {
        out.push_back(static_cast<char>(value));
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

// A missing setting becomes an empty text, which `KeyIsRight` later treats as a key that nothing
// matches.
std::string Setting(const core::ClientSettings& settings, std::string_view key) {
  const auto value = settings.Get(key);
  return value ? std::string(value->Reveal()) : std::string();
}

}  // namespace

IdentityKeys IdentityKeys::FromSettings(const core::ClientSettings& settings) {
  return {Setting(settings, "tolkOAuthProjectId"), Setting(settings, "tolkOAuthSandboxProjectId")};
}

IdentityKeys IdentityKeys::FromProcessSettings() {
  const char* file = std::getenv(core::ClientSettings::kFileVariable.data());
  const core::ClientSettings settings(file != nullptr ? file : std::string(core::ClientSettings::kDefaultFile),
                                      core::ClientSettings::ProcessEnvironment());
  return FromSettings(settings);
}

IdentityRoutes::IdentityRoutes(LoopbackBackend& backend, IdentityKeys keys)
    : backend_(backend), keys_(std::move(keys)) {
  // Registered in the body, once all members are built, since the handler captures `this` and
  // reads them.
  handler_ = backend_.Handle([this](const LoggedRequest& request) { return Answer(request); });
}

void IdentityRoutes::KeepPending() {
  std::lock_guard lock(mutex_);
  outcome_ = Outcome::Pending;
}

void IdentityRoutes::ExpireAttempts() {
  std::lock_guard lock(mutex_);
  outcome_ = Outcome::Expired;
}

// Sets the answer for all attempts that no page has completed, including ones not created yet.
// `CompletePendingAttemptAs` marks a single attempt instead.
void IdentityRoutes::CompleteAttemptAs(const std::string& tolkUser) {
  std::lock_guard lock(mutex_);
  outcome_ = Outcome::Completed;
  completedAs_ = tolkUser;
  TokenLocked(tolkUser);
}

std::optional<std::string> IdentityRoutes::CompletePendingAttemptAs(const std::string& tolkUser) {
  std::lock_guard lock(mutex_);
  // The browser shows the page of the latest attempt; an older one was left.
  Attempt* latest = order_.empty() ? nullptr : &attempts_.at(order_.back());
  // The outcome must be Pending too: after `ExpireAttempts` or `CompleteAttemptAs` the page can no
  // longer complete anything, even if the latest attempt was never done.
  if (latest == nullptr || latest->completedAs || outcome_ != Outcome::Pending) {
    return std::string("no sign-in page is open");
  }
  latest->completedAs = tolkUser;
  TokenLocked(tolkUser);
  return std::nullopt;
}

std::string IdentityRoutes::TolkTokenOf(const std::string& tolkUser) {
  std::lock_guard lock(mutex_);
  return TokenLocked(tolkUser);
}

// Searches token by token, as the map is keyed by user. It takes the lock itself, so `Answer`
// calls it before locking.
std::optional<std::string> IdentityRoutes::UserOfToken(const std::string& tolkToken) const {
  std::lock_guard lock(mutex_);
  for (const auto& [user, token] : tokens_) {
    if (token == tolkToken) return user;
  }
  return std::nullopt;
}

bool IdentityRoutes::AcceptedTerms(const std::string& tolkUser) const {
  std::lock_guard lock(mutex_);
  return acceptedTerms_.contains(tolkUser);
}

std::vector<std::string> IdentityRoutes::AttemptIds() const {
  std::lock_guard lock(mutex_);
  return order_;
}

std::size_t IdentityRoutes::StatusRequests(const std::string& attemptId) const {
  std::lock_guard lock(mutex_);
  auto it = attempts_.find(attemptId);
  return it == attempts_.end() ? 0 : it->second.statusRequests;
}

std::optional<std::string> IdentityRoutes::AttemptKey(const std::string& attemptId) const {
  std::lock_guard lock(mutex_);
  auto it = attempts_.find(attemptId);
  if (it == attempts_.end()) return std::nullopt;
  return it->second.key;
}

// Gives Base64 of salt, nonce, cipher text and tag, in that order. The reader can split it only by
// the fixed sizes, so a salt or nonce of another length would shift everything behind it.
std::string IdentityRoutes::EncryptToken(const std::string& plain, const std::string& key, const std::string& salt,
                                         const std::vector<unsigned char>& nonce) {
  const platform::Result<platform::SecretBytes> derived =
      platform::Pbkdf2HmacSha256(platform::AsBytes(key), platform::AsBytes(salt), kIterations, kKeySize);
  if (!derived) throw std::runtime_error("cannot derive the token key: " + derived.GetError().message);
  const platform::Result<platform::GcmSealed> sealed =
      platform::AesGcmEncrypt(derived.Value(), nonce, platform::AsBytes(plain));
  if (!sealed) throw std::runtime_error("cannot seal the token: " + sealed.GetError().message);
  platform::Bytes layout(salt.begin(), salt.end());
  layout.insert(layout.end(), nonce.begin(), nonce.end());
  layout.insert(layout.end(), sealed.Value().ciphertext.begin(), sealed.Value().ciphertext.end());
  layout.insert(layout.end(), sealed.Value().tag.begin(), sealed.Value().tag.end());
  return platform::Base64Encode(layout);
}

// The caller must hold `mutex_`. A user keeps the first token made, so repeated log-ins give the
// same one and `UserOfToken` goes on recognising it.
std::string IdentityRoutes::TokenLocked(const std::string& tolkUser) {
  auto it = tokens_.find(tolkUser);
  if (it != tokens_.end()) return it->second;
  const std::string token = "tolk." + RandomText(40);
  tokens_.emplace(tolkUser, token);
  return token;
}

bool IdentityRoutes::KeyIsRight(const LoggedRequest& request) const {
  const std::string& expected = backend_.Target() == BackendTarget::PROD ? keys_.projectId : keys_.sandboxProjectId;
  const std::optional<std::string> sent = request.Header("X-API-KEY");
  // An unconfigured key refuses every request, even one that sends an empty header.
  return !expected.empty() && sent && *sent == expected;
}

std::optional<ScriptedReply> IdentityRoutes::Answer(const LoggedRequest& request) {
  if (request.listener != BackendService::Identity) return std::nullopt;
  const std::string route = request.Route();
  const std::string base = kAuthenticationsRoute;
  // Handled before the key check: this route is authorised by the user's bearer token, not by
  // "X-API-KEY".
  if (route == kTermsRoute && request.method == "PUT") {
    const std::string authorization = request.Header("Authorization").value_or("");
    constexpr std::string_view kBearer = "Bearer ";
    std::optional<std::string> user;
    if (authorization.starts_with(kBearer)) user = UserOfToken(authorization.substr(kBearer.size()));
    if (!user) return IdentityReply(401);
    std::lock_guard lock(mutex_);
    acceptedTerms_.insert(*user);
    return IdentityReply(200);
  }
  // The slash keeps out longer names that merely begin with the same text, such as
  // "oauth/authenticationsX".
  if (route != base && !route.starts_with(base + "/")) return std::nullopt;
  if (!KeyIsRight(request)) return IdentityReply(401);
  if (route == base && request.method == "POST") {
    const std::string id = RandomText(24);
    const std::string key = RandomText(32);
    std::lock_guard lock(mutex_);
    // The key is kept with the attempt because the token must later be sealed under the same key
    // that this reply hands out.
    attempts_[id].key = key;
    order_.push_back(id);
    return IdentityReply(201, {{"id", id}, {"key", key}, {"status", "PENDING"}});
  }
  const std::string rest = route.substr(base.size());
  // `rest` still has its leading slash, so a size of 1 means an empty id, which gets no answer
  // here.
  if (request.method == "GET" && rest.size() > 1) return AnswerStatus(PercentDecoded(rest.substr(1)));
  return std::nullopt;
}

std::optional<ScriptedReply> IdentityRoutes::AnswerStatus(const std::string& attemptId) {
  std::lock_guard lock(mutex_);
  auto it = attempts_.find(attemptId);
  if (it == attempts_.end()) return IdentityReply(404);
  Attempt& attempt = it->second;
  // Counted for every known attempt, whatever its status turns out to be.
  ++attempt.statusRequests;
  nlohmann::json payload = {{"id", attemptId}, {"status", "PENDING"}};
  // The attempt's own completion wins over the shared outcome. If a page finished it as one user
  // and `CompleteAttemptAs` then names another, it still answers as the first.
  const std::optional<std::string> completedAs =
      attempt.completedAs ? attempt.completedAs
                          : (outcome_ == Outcome::Completed ? std::optional<std::string>(completedAs_) : std::nullopt);
  if (!attempt.completedAs && outcome_ == Outcome::Expired) payload["status"] = "EXPIRED";
  if (completedAs) {
    const platform::Result<platform::Bytes> nonce = platform::SecureRandomBytes(kNonceSize);
    if (!nonce) throw std::runtime_error("no random bytes: " + nonce.GetError().message);
    const std::vector<unsigned char> nonceBytes(nonce.Value().begin(), nonce.Value().end());
    payload["status"] = "SUCCESS";
    // Salt and nonce are new for each request, so polling a completed attempt twice gives
    // different texts that hold the same token. `TokenLocked` relies on the lock taken at the top.
    payload["authToken"] = EncryptToken(TokenLocked(*completedAs), attempt.key, RandomText(kSaltSize), nonceBytes);
  }
  return IdentityReply(200, std::move(payload));
}

}  // namespace local_backend
