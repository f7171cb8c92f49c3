/*
 * Passes each of the mobile screen's sequences on to the log-in controller and awaits it, so a
 * sequence ends only when the controller's own has ended. The results reach the screen through the
 * callback, which is moved along untouched.
 */
#include "account/mobile/controller_sequences.h"

#include <utility>

#include "account/login/login_manager.h"

namespace account {

// No declarations in conditions here: the compiler mishandles them in
// coroutines.

engine::Task ControllerSequences::CompleteLoginGuest(LoginResultCallback callback) {
  LoginManager* login = login_;
  if (login != nullptr) co_await login->CompleteLoginGuest(std::move(callback));
}

engine::Task ControllerSequences::CompleteLoginWithTolk(LoginResultCallback callback) {
  LoginManager* login = login_;
  if (login != nullptr) {
    co_await login->CompleteLoginWithTolk(false, std::move(callback), TolkOAuthManager::UrlType::BOTH);
  }
}

engine::Task ControllerSequences::SignUpGuest(LoginResultCallback callback) {
  LoginManager* login = login_;
  if (login != nullptr) co_await login->SignUpGuest(std::move(callback));
}

// The data is taken by value, so it lives in the coroutine's frame and its fields can be moved out
// one by one.
engine::Task ControllerSequences::SignUpQXFromTolk(TolkSignUpData data, LoginResultCallback callback) {
  LoginManager* login = login_;
  if (login != nullptr) {
    co_await login->SignUpQXFromTolk(std::move(data.year), std::move(data.month), std::move(data.day),
                                     std::move(data.country), std::move(data.username), data.eulaAccepted,
                                     std::move(callback));
  }
}

}  // namespace account
