// The accounts of the in-memory cloud project, shared in one process by the
// client's stand-in and the local backend (which issues custom tokens
// and checks id tokens). It also keeps what the device would keep between
// runs: the signed-in user of each app, so a signed-in user survives a
// restart of the engine. Thread-safe: the backend answers on its own thread.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct CloudAccount {
  std::string userId;
  std::string email;
  bool emailVerified = false;
  bool anonymous = false;
};

class CloudAccounts {
 public:
  // --- Backend side ---------------------------------------------------------
  // A custom token that signs in as `userId`, creating the account (not
  // anonymous) when it is new. Tokens are drawn from the secure generator
  // (nothing a process prints leads to one) and stay valid; an empty user id
  // gets no token (empty). Throws std::runtime_error without random numbers.
  std::string IssueCustomToken(std::string_view userId);
  // False for an unknown user.
  bool SetProfile(std::string_view userId, std::string email, bool emailVerified);
  // The user id of an id token this project issued, else none.
  std::optional<std::string> VerifyIdToken(std::string_view idToken) const;
  std::optional<CloudAccount> Find(std::string_view userId) const;
  std::size_t Count() const;

  // --- Client side (the authentication stand-in) ----------------------------
  std::optional<CloudAccount> RedeemCustomToken(std::string_view customToken) const;
  CloudAccount CreateAnonymous();
  // A new id token for the user, which becomes its current one; each is
  // new and drawn as custom tokens are. Empty for an unknown user.
  std::string IssueIdToken(std::string_view userId);
  // The current id token, or empty when none was issued.
  std::string CurrentIdToken(std::string_view userId) const;

  // The device's remembered sign-in per app name.
  void RememberSignIn(std::string_view appName, std::string_view userId);
  void ForgetSignIn(std::string_view appName);
  std::optional<std::string> RememberedSignIn(std::string_view appName) const;

 private:
  struct Entry {
    CloudAccount account;
    std::string currentIdToken;
  };

  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> accounts_;
  std::map<std::string, std::string, std::less<>> customTokens_;  // token -> user id
  std::map<std::string, std::string, std::less<>> idTokens_;      // token -> user id
  std::map<std::string, std::string, std::less<>> signedIn_;      // app name -> user id
  std::uint64_t nextAnonymous_ = 1;
};

}  // namespace platform
