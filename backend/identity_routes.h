// `IdentityRoutes`: the identity platform's routes on the local test
// backend's identity listener, as the platform would answer them: POST
// "api/oauth/authentications" creates a browser log-in attempt (id, key,
// "PENDING"), GET "api/oauth/authentications/<id>" tells its status and, once
// completed, the Tolk token encrypted as the client expects it (16-byte salt
// text, 12-byte nonce, AES-256-GCM under PBKDF2-HMAC-SHA256 of the attempt's
// key over the salt, cipher text and tag, all Base64), and PUT
// "users/self/terms" records a Tolk user's acceptance of the licence for the
// bearer token of that user. A log-in request whose "X-API-KEY" is not the
// key of the backend's target gets 401, as does a terms request whose bearer
// token is not a Tolk token this platform issued. The player's page
// completes the open attempt as a given Tolk user; tests may also decide
// what every attempt answers: pending, expired, or completed as a user.
// A stand-in: no game rule lives here.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/loopback_backend.h"

namespace core {
class ClientSettings;
}

namespace local_backend {

struct IdentityKeys {
  // The key of the PROD target and the key of every other target.
  std::string projectId;
  std::string sandboxProjectId;

  // The keys the client is configured with ("tolkOAuthProjectId",
  // "tolkOAuthSandboxProjectId"); empty when missing.
  static IdentityKeys FromSettings(const core::ClientSettings& settings);
  // The same from the process's client settings (the file that
  // SKARNHOLD_CLIENT_CONFIG names, else config/client.json, and the
  // environment), for the programs that run the backend.
  static IdentityKeys FromProcessSettings();
};

class IdentityRoutes {
 public:
  static constexpr const char* kAuthenticationsRoute = "oauth/authentications";
  static constexpr const char* kTermsRoute = "users/self/terms";

  // Answers through `backend`, which must outlive this object's use; it
  // must outlive the requests the backend answers.
  IdentityRoutes(LoopbackBackend& backend, IdentityKeys keys);
  IdentityRoutes(const IdentityRoutes&) = delete;
  IdentityRoutes& operator=(const IdentityRoutes&) = delete;

  // --- The player's page ---------------------------------------------------
  // The page of the latest attempt, still pending, done as `tolkUser`: that
  // attempt, and no other, answers "SUCCESS" with the user's token from
  // then on. Without one (no attempt made, the latest done or expired)
  // nothing changes, and the message says so ("no sign-in page is open").
  std::optional<std::string> CompletePendingAttemptAs(const std::string& tolkUser);

  // --- Test hooks: what the current attempt and every later one answer ---
  // (an attempt whose page was done answers as its user did it).
  // Each status request gets "PENDING" (the default).
  void KeepPending();
  // Each status request gets "EXPIRED".
  void ExpireAttempts();
  // Each status request gets "SUCCESS" with a token of `tolkUser` (made
  // once per user and kept), encrypted under that attempt's key. Also
  // attempts made later: for tests only, never the player's page.
  void CompleteAttemptAs(const std::string& tolkUser);

  // --- What the platform keeps -------------------------------------------
  // The plain Tolk token of a user, made on first use; a secret.
  std::string TolkTokenOf(const std::string& tolkUser);
  // The user a Tolk token was issued to, or none.
  std::optional<std::string> UserOfToken(const std::string& tolkToken) const;
  bool AcceptedTerms(const std::string& tolkUser) const;
  // The attempts created, oldest first.
  std::vector<std::string> AttemptIds() const;
  std::size_t StatusRequests(const std::string& attemptId) const;
  // The key the attempt was created with; a secret.
  std::optional<std::string> AttemptKey(const std::string& attemptId) const;

  // The token layout as the client reads it, for tests: `plain` sealed under
  // PBKDF2 of `key` over the salt text, with the given salt and nonce.
  static std::string EncryptToken(const std::string& plain, const std::string& key, const std::string& salt,
                                  const std::vector<unsigned char>& nonce);

 private:
  enum class Outcome { Pending, Expired, Completed };
  struct Attempt {
    std::string key;
    std::size_t statusRequests = 0;
    // The user whose page completed it; none while pending.
    std::optional<std::string> completedAs;
  };

  std::optional<ScriptedReply> Answer(const LoggedRequest& request);
  std::optional<ScriptedReply> AnswerStatus(const std::string& attemptId);
  std::string TokenLocked(const std::string& tolkUser);
  bool KeyIsRight(const LoggedRequest& request) const;

  LoopbackBackend& backend_;
  IdentityKeys keys_;
  mutable std::mutex mutex_;
  Outcome outcome_ = Outcome::Pending;
  std::string completedAs_;
  std::vector<std::string> order_;
  std::map<std::string, Attempt> attempts_;
  std::map<std::string, std::string> tokens_;  // user -> token
  std::set<std::string> acceptedTerms_;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend
