#include "platform/cloud/cloud_accounts.h"

#include <cstdio>

namespace platform {

namespace {

std::string Numbered(const char* prefix, std::uint64_t n) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%06llu", prefix, static_cast<unsigned long long>(n));
  return buffer;
}

}  // namespace

std::string CloudAccounts::IssueCustomToken(std::string_view userId) {
  if (userId.empty()) return {};
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) {
    it =
        accounts_.emplace(std::string(userId), Entry{CloudAccount{std::string(userId), {}, false, false}, {}, 0}).first;
  }
  std::string token = Numbered("custom-token-", nextCustomToken_++);
  customTokens_[token] = std::string(userId);
  return token;
}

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
  auto token = customTokens_.find(customToken);
  if (token == customTokens_.end()) return std::nullopt;
  auto account = accounts_.find(token->second);
  if (account == accounts_.end()) return std::nullopt;
  return account->second.account;
}

CloudAccount CloudAccounts::CreateAnonymous() {
  std::lock_guard lock(mutex_);
  std::string id;
  do {
    id = Numbered("anonymous-", nextAnonymous_++);
  } while (accounts_.count(id) != 0);
  CloudAccount account{id, {}, false, true};
  accounts_.emplace(id, Entry{account, {}, 0});
  return account;
}

std::string CloudAccounts::IssueIdToken(std::string_view userId) {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  if (it == accounts_.end()) return {};
  Entry& entry = it->second;
  entry.currentIdToken = "id-token-" + entry.account.userId + "-" + std::to_string(++entry.tokenGeneration);
  idTokens_[entry.currentIdToken] = entry.account.userId;
  return entry.currentIdToken;
}

std::string CloudAccounts::CurrentIdToken(std::string_view userId) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(userId);
  return it == accounts_.end() ? std::string() : it->second.currentIdToken;
}

void CloudAccounts::RememberSignIn(std::string_view appName, std::string_view userId) {
  std::lock_guard lock(mutex_);
  signedIn_[std::string(appName)] = std::string(userId);
}

void CloudAccounts::ForgetSignIn(std::string_view appName) {
  std::lock_guard lock(mutex_);
  if (auto it = signedIn_.find(appName); it != signedIn_.end()) signedIn_.erase(it);
}

std::optional<std::string> CloudAccounts::RememberedSignIn(std::string_view appName) const {
  std::lock_guard lock(mutex_);
  auto it = signedIn_.find(appName);
  if (it == signedIn_.end()) return std::nullopt;
  return it->second;
}

}  // namespace platform
