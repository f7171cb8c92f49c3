// `PrivateDataSource`: the backend session as the sign-up form reaches it:
// the player's private data (what the account already knows) and its
// request.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/errors/backend_response_code.h"

// An empty text means not given.
struct PrivateUserData {
  std::string email;
  std::string name;
  std::string surname;
  std::string birthYear;
  std::string birthMonth;
  std::string birthDay;
  std::string country;  // a two-letter code
};

class PrivateDataSource {
 public:
  virtual ~PrivateDataSource() = default;

  // The private data the session holds; none before it has been fetched.
  virtual std::optional<PrivateUserData> GetPrivateData() const = 0;
  // Fetches it; `done` runs once with the call's result code.
  virtual void RequestPlayerPrivate(std::function<void(BackendResponseCode)> done) = 0;
};
