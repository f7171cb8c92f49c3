// The records of the cloud authentication service's REST interface, with
// their wire names exactly (several snake case, several camel case). No flow
// of the client sends or reads them: authentication goes through the cloud
// services client. Reading leaves a missing member at its default.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace net {

// NOLINTBEGIN(readability-identifier-naming): the members are the wire names.
struct RefreshIdTokenRequest {
  std::string grant_type;
  std::string refresh_token;
};

struct SignInAnonymouslyRequest {
  bool returnSecureToken = false;
};

struct SignInTokenRequest {
  std::string token;
  bool returnSecureToken = false;
};

struct UserDataRequest {
  std::string idToken;
};

struct RefreshTokenResponse {
  std::string access_token;
  std::string id_token;
  std::string refresh_token;
  std::int32_t expires_in = 0;
  std::string token_type;
};

struct SignInResponse {
  std::string idToken;
  std::string email;
  std::string refreshToken;
  std::int32_t expiresIn = 0;
  std::string localId;
};

struct Users {
  std::string localId;
  std::string email;
  bool emailVerified = false;
  std::string displayName;
  std::string photoUrl;
  std::string passwordHash;
  double passwordUpdatedAt = 0.0;
  std::string validSince;
  bool disabled = false;
  std::string lastLoginAt;
  std::string createdAt;
  bool customAuth = false;
};

struct UserDataResponse {
  std::vector<Users> users;
};
// NOLINTEND(readability-identifier-naming)

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RefreshIdTokenRequest, grant_type, refresh_token)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SignInAnonymouslyRequest, returnSecureToken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SignInTokenRequest, token, returnSecureToken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserDataRequest, idToken)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RefreshTokenResponse, access_token, id_token, refresh_token, expires_in,
                                                token_type)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SignInResponse, idToken, email, refreshToken, expiresIn, localId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Users, localId, email, emailVerified, displayName, photoUrl,
                                                passwordHash, passwordUpdatedAt, validSince, disabled, lastLoginAt,
                                                createdAt, customAuth)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserDataResponse, users)

}  // namespace net
