// The identity platform's answers to the browser log-in's two requests, as
// the payload of its envelope: a new attempt (id, key, status) and an
// attempt's status with, once it has succeeded, the encrypted token.
#pragma once

#include <string>

#include "model/replies/vorn_response.h"

namespace account {

struct AuthAttemptCreationResponse {
  std::string id;
  // The attempt's key: a secret, the password of the token's decryption.
  std::string key;
  std::string status;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("id", r.id);
    visit("key", r.key);
    visit("status", r.status);
  }
  MODEL_ENVELOPE_JSON(AuthAttemptCreationResponse)
};

struct AuthAttemptResponse {
  std::string id;
  std::string status;
  // Base64 of the encrypted Tolk token; a secret.
  std::string authToken;

  template <class V, class R>
  static void Fields(V& visit, R& r) {
    visit("id", r.id);
    visit("status", r.status);
    visit("authToken", r.authToken);
  }
  MODEL_ENVELOPE_JSON(AuthAttemptResponse)
};

}  // namespace account
