// `ControllerSequences`: the mobile screen's sequences as the log-in
// controller (`LoginManager`) the screen is handed runs them: the
// guest log-in and sign-up, and the Tolk browser log-in offering both pages
// with remembered credentials used when there are some. Without a
// controller a sequence ends at once and reports nothing.
#pragma once

#include "account/mobile/mobile_login_sequences.h"

namespace account {

class LoginManager;

class ControllerSequences : public MobileLoginSequences {
 public:
  // The sequences of `login`, the log-in scene's controller the screen is
  // handed; none: each sequence ends at once.
  explicit ControllerSequences(LoginManager* login = nullptr) : login_(login) {}

  engine::Task CompleteLoginGuest(LoginResultCallback callback) override;
  engine::Task CompleteLoginWithTolk(LoginResultCallback callback) override;
  engine::Task SignUpGuest(LoginResultCallback callback) override;
  engine::Task SignUpQXFromTolk(TolkSignUpData data, LoginResultCallback callback) override;

 private:
  LoginManager* login_;
};

}  // namespace account
