// `ControllerSequences`: the mobile screen's sequences as the log-in
// controller (`LoginManager`) of the loaded log-in scene runs them: the
// guest log-in and sign-up, and the Tolk browser log-in offering both pages
// with remembered credentials used when there are some. Without a
// controller a sequence ends at once and reports nothing.
#pragma once

#include "account/mobile/mobile_login_sequences.h"

namespace account {

class ControllerSequences : public MobileLoginSequences {
 public:
  engine::Task CompleteLoginGuest(LoginResultCallback callback) override;
  engine::Task CompleteLoginWithTolk(LoginResultCallback callback) override;
  engine::Task SignUpGuest(LoginResultCallback callback) override;
  engine::Task SignUpQXFromTolk(TolkSignUpData data, LoginResultCallback callback) override;
};

}  // namespace account
