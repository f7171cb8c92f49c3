#include "account/login/persistent_auth_session.h"

#include <string>
#include <utility>

#include "account/oauth/tolk_oauth_manager.h"
#include "account/session/persistent_auth_manager.h"

namespace account {

namespace {

// Holds nothing: every call goes to the session of the current engine,
// which the caller has checked exists.
class PersistentAuthSessionView final : public LoginSession {
 public:
  bool IsRememberCredentialsLogin() const override {
    return Manager().m_UserLoginType == PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
  }
  void SetNormalLogin() override { Manager().m_UserLoginType = PersistentAuthManager::LoginMode::NORMAL_LOGIN; }
  bool IsQXTokenReceived() const override { return Manager().m_QXTokenReceived; }
  void SetQXTokenReceived(bool received) override { Manager().m_QXTokenReceived = received; }
  void SetTolkToken(const std::string& token) override { Manager().m_TolkToken = token; }
  TolkOAuthManager* GetOAuthManager() const override { return Manager().oAuthManager.Get(); }
  void SetToken(const std::string& idToken) override { Manager().SetToken(idToken); }
  engine::Task LoadPlayerDataAndLogin(LoginResultCallback callback) override {
    return Manager().LoadPlayerDataAndLogin(std::move(callback));
  }

 private:
  static PersistentAuthManager& Manager() { return *PersistentAuthManager::Current(); }
};

}  // namespace

LoginSession* PersistentAuthSession() {
  static PersistentAuthSessionView view;
  return PersistentAuthManager::Current() != nullptr ? &view : nullptr;
}

}  // namespace account
