// Replies of the backend's log-in and of the Tolk identity platform's own
// log-in.
#pragma once

#include <optional>
#include <string>

#include "sim/json/json_declare.h"

namespace Model {

// The account record of a log-in reply.
class UserLoginResponse {
 public:
  std::optional<std::string> id;
  std::optional<std::string> email;
  std::optional<std::string> walletAddress;
  bool twoFactorAuth = false;
  std::optional<std::string> role;
  bool acceptEULA = false;
};

// The account sits in the nested user record, while userId and username also stand beside it as
// fields of their own. user is optional, so test it before reading through it.
class LoginResponse {
 public:
  std::optional<std::string> userId;
  std::optional<std::string> authToken;
  std::optional<std::string> username;
  bool missingUserData = false;
  std::optional<UserLoginResponse> user;
};

class UserTolkResponse {
 public:
  std::optional<std::string> id;
  std::optional<std::string> email;
  std::optional<std::string> username;
  std::optional<std::string> displayName;
  std::optional<std::string> tagline;
  std::optional<std::string> usernameUpdateTime;
  std::optional<std::string> antiphishingCode;
  bool twoFactorAuth = false;
  bool communications = false;
  std::optional<std::string> profilePicture;
  std::optional<std::string> role;
};

// Inherits the account fields and adds one flag. Its JSON field list names the inherited fields
// again, so a field added to the base has to go into both lists.
class UserLoginTolkResponse : public UserTolkResponse {
 public:
  bool acceptTerms = false;
};

class LoginTolkResponse {
 public:
  std::optional<std::string> authToken;
  std::optional<UserLoginTolkResponse> user;
};

// A new record needs an entry here and a matching RAID_JSON_RECORD in the source file.
RAID_JSON_DECLARE(UserLoginResponse)
RAID_JSON_DECLARE(LoginResponse)
RAID_JSON_DECLARE(UserTolkResponse)
RAID_JSON_DECLARE(UserLoginTolkResponse)
RAID_JSON_DECLARE(LoginTolkResponse)

}  // namespace Model
