// `LoginSession`: what the log-in sequences use of the persistent session:
// its log-in type, the flag set once an id token of the cloud session is
// the backend's "FBT" header, the Tolk token of the last browser log-in, the
// Tolk OAuth client, the hand-over of a token the sequences fetched
// themselves, and `LoadPlayerDataAndLogin`, the common end of every log-in
// route. The persistent session provides it; tests put a stand-in in its
// place.
#pragma once

#include <string>

#include "account/login/login_result.h"
#include "engine/core/task.h"

namespace account {

namespace TolkOAuth {
class TolkOAuthManager;
}

class LoginSession {
 public:
  virtual ~LoginSession() = default;

  // `m_UserLoginType` is REMEMBER_CREDENTIALS_LOGIN (else NORMAL_LOGIN).
  virtual bool IsRememberCredentialsLogin() const = 0;
  // `m_UserLoginType` = NORMAL_LOGIN.
  virtual void SetNormalLogin() = 0;
  virtual bool IsQXTokenReceived() const = 0;
  virtual void SetQXTokenReceived(bool received) = 0;
  virtual void SetTolkToken(const std::string& token) = 0;
  // `m_TolkToken`: the Tolk token of the last browser log-in.
  virtual std::string GetTolkToken() const = 0;
  // Null when the session has no OAuth client.
  virtual TolkOAuth::TolkOAuthManager* GetOAuthManager() const = 0;
  // Makes a cloud id token the backend's authentication and sets the flag.
  virtual void SetToken(const std::string& idToken) = 0;
  virtual engine::Task LoadPlayerDataAndLogin(LoginResultCallback callback) = 0;
};

}  // namespace account
