// The user's private data, its changes, the user name change, the
// registration and link bodies of the interface vocabulary and the small
// public replies (server time, patch notes). Private data carries the birth
// date as text; registrations carry it as numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sim/json/json_declare.h"

namespace Model {

// The parts of the birth date are optional text, so a part that is not set stays distinct from an
// empty one.
class GetUserResponse {
 public:
  std::optional<std::string> name;
  std::optional<std::string> surname;
  std::optional<std::string> birthYear;
  std::optional<std::string> birthMonth;
  std::optional<std::string> birthDay;
  std::optional<std::string> country;
  std::optional<std::string> email;
};

// Matches GetUserResponse except for the last field: it carries the username where the reply
// carries the email.
class UpdateUserRequest {
 public:
  std::optional<std::string> name;
  std::optional<std::string> surname;
  std::optional<std::string> birthYear;
  std::optional<std::string> birthMonth;
  std::optional<std::string> birthDay;
  std::optional<std::string> country;
  std::optional<std::string> username;
};

class UsernameRequest {
 public:
  std::optional<std::string> username;
};

// The birth date parts are plain integers that start at 0, so a part nobody set looks the same as
// one set to 0.
class RegisterRequest {
 public:
  std::optional<std::string> name;
  std::optional<std::string> surname;
  std::optional<std::string> username;
  int32_t birthYear = 0;
  int32_t birthMonth = 0;
  int32_t birthDay = 0;
  std::optional<std::string> country;
  std::optional<std::string> email;
};

// Adds only the password. The JSON list of this type repeats the inherited fields, so a change to
// the base touches two lists.
class PasswordRegisterRequest : public RegisterRequest {
 public:
  std::optional<std::string> password;
};

// The country is the number of its ISO 3166-1 code in the shared
// constants' order.
class ElixirRegisterRequest {
 public:
  std::optional<std::string> username;
  std::optional<std::string> token;
  int32_t birthYear = 0;
  int32_t birthMonth = 0;
  int32_t birthDay = 0;
  // An integer here but text in RegisterRequest, so the two cannot be assigned to each other
  // without a conversion.
  int32_t country = 0;
};

// Unlike the Elixir body, this one has no birth date and no country.
class SteamRegisterRequest {
 public:
  std::optional<std::string> username;
  std::optional<std::string> token;
};

class PlaystationRegisterRequest {
 public:
  std::optional<std::string> token;
};

// Has the same single field as PlaystationRegisterRequest but stays a separate type with its own
// JSON list.
class ExternalProviderLoginRequest {
 public:
  std::optional<std::string> token;
};

class LinkPasswordRequest {
 public:
  std::optional<std::string> email;
  std::optional<std::string> password;
};

class BanUserRequest {
 public:
  std::optional<std::string> userId;
  bool permanent = false;
  // Nothing in the record ties this to permanent: both fields are visited whatever the other one
  // holds.
  int64_t unbanTime = 0;
};

class UnbanUserRequest {
 public:
  std::optional<std::string> userId;
};

class AuthMessageResponse {
 public:
  std::optional<std::string> message;
};

class RefreshWalletResponse {
 public:
  std::optional<std::string> wallet;
};

// Only millisecondsEpochTime is read.
class ServerTimeResponse {
 public:
  std::optional<std::string> strTime;
  int64_t epochTime = 0;
  // Needs 64 bits: a millisecond count passes the 32-bit limit of 2147483647 after about 25 days.
  int64_t millisecondsEpochTime = 0;
};

class PatchNotesResponse {
 public:
  std::optional<std::string> build;
  std::optional<std::string> patchNotes;
};

// Each type named here has its RAID_JSON_RECORD counterpart in the source file; a new record needs
// both.
RAID_JSON_DECLARE(GetUserResponse)
RAID_JSON_DECLARE(UpdateUserRequest)
RAID_JSON_DECLARE(UsernameRequest)
RAID_JSON_DECLARE(RegisterRequest)
RAID_JSON_DECLARE(PasswordRegisterRequest)
RAID_JSON_DECLARE(ElixirRegisterRequest)
RAID_JSON_DECLARE(SteamRegisterRequest)
RAID_JSON_DECLARE(PlaystationRegisterRequest)
RAID_JSON_DECLARE(ExternalProviderLoginRequest)
RAID_JSON_DECLARE(LinkPasswordRequest)
RAID_JSON_DECLARE(BanUserRequest)
RAID_JSON_DECLARE(UnbanUserRequest)
RAID_JSON_DECLARE(AuthMessageResponse)
RAID_JSON_DECLARE(RefreshWalletResponse)
RAID_JSON_DECLARE(ServerTimeResponse)
RAID_JSON_DECLARE(PatchNotesResponse)

}  // namespace Model
