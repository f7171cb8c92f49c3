// The persistent session as the log-in sequences reach it: the
// `LoginSession` over the `PersistentAuthManager` the controller is handed.
#pragma once

#include <string>

#include "account/login/login_session.h"
#include "ui/kit/services.h"

namespace account {

class PersistentAuthManager;

// Holds nothing but its source: every call goes to the session the source
// answers now. A call made once it has gone (the end of the run) reads as
// a normal log-in without a token and does nothing.
class PersistentAuthSessionView final : public LoginSession {
 public:
  explicit PersistentAuthSessionView(ui::kit::Source<PersistentAuthManager> session = {});

  // A persistent session lives now.
  bool IsPresent() const;

  bool IsRememberCredentialsLogin() const override;
  void SetNormalLogin() override;
  bool IsQXTokenReceived() const override;
  void SetQXTokenReceived(bool received) override;
  void SetTolkToken(const std::string& token) override;
  std::string GetTolkToken() const override;
  TolkOAuth::TolkOAuthManager* GetOAuthManager() const override;
  void SetToken(const std::string& idToken) override;
  engine::Task LoadPlayerDataAndLogin(LoginResultCallback callback) override;

 private:
  PersistentAuthManager* Manager() const { return ui::kit::Seated(session_); }

  ui::kit::Source<PersistentAuthManager> session_;
};

}  // namespace account
