// `TolkOAuthDTO`: the result of one browser log-in, handed to its caller:
// the decrypted Tolk token and the attempt id on success; the error text
// (and no token) on failure.
#pragma once

#include <optional>
#include <string>

namespace account {
namespace TolkOAuth {

struct TolkOAuthDTO {
  // The decrypted Tolk token: a secret, never logged. Empty on failure.
  std::string authToken;
  std::string authId;
  // None on success.
  std::optional<std::string> error;

  bool IsSuccess() const { return !error.has_value(); }
};

}  // namespace TolkOAuth

using TolkOAuth::TolkOAuthDTO;

}  // namespace account
