// `MobileLoginSequences`: the account sequences the mobile log-in screen
// runs, as one small interface: the guest log-in and sign-up, the Tolk
// browser log-in and the game account made for a Tolk account. The
// program's screen reaches `LoginManager`'s sequences through it; tests
// answer from a script.
#pragma once

#include <optional>
#include <string>

#include "account/login/login_result.h"
#include "engine/core/task.h"

namespace account {

// What a new game account is made with; absent fields are sent as null.
struct TolkSignUpData {
  std::optional<std::string> year;
  std::optional<std::string> month;
  std::optional<std::string> day;
  std::optional<std::string> country;
  std::optional<std::string> username;
  bool eulaAccepted = false;
};

class MobileLoginSequences {
 public:
  virtual ~MobileLoginSequences() = default;

  virtual engine::Task CompleteLoginGuest(LoginResultCallback callback) = 0;
  // The Tolk browser log-in offering both its log-in and sign-up pages,
  // with remembered credentials used when there are some.
  virtual engine::Task CompleteLoginWithTolk(LoginResultCallback callback) = 0;
  virtual engine::Task SignUpGuest(LoginResultCallback callback) = 0;
  virtual engine::Task SignUpQXFromTolk(TolkSignUpData data, LoginResultCallback callback) = 0;
};

}  // namespace account
