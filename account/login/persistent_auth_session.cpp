#include "account/login/persistent_auth_session.h"

#include <string>
#include <utility>

#include "account/oauth/tolk_oauth_manager.h"
#include "account/session/persistent_auth_manager.h"

namespace account {

namespace {

// Holds nothing: every call goes to the session of the current engine. A
// call made once it has gone (the end of the run) reads as a normal log-in
// without a token and does nothing.
class PersistentAuthSessionView final : public LoginSession {
 public:
  bool IsRememberCredentialsLogin() const override {
    const PersistentAuthManager* m = PersistentAuthManager::Current();
    return m != nullptr && m->m_UserLoginType == PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
  }
  void SetNormalLogin() override {
    if (PersistentAuthManager* m = PersistentAuthManager::Current())
      m->m_UserLoginType = PersistentAuthManager::LoginMode::NORMAL_LOGIN;
  }
  bool IsQXTokenReceived() const override {
    const PersistentAuthManager* m = PersistentAuthManager::Current();
    return m != nullptr && m->m_QXTokenReceived;
  }
  void SetQXTokenReceived(bool received) override {
    if (PersistentAuthManager* m = PersistentAuthManager::Current()) m->m_QXTokenReceived = received;
  }
  void SetTolkToken(const std::string& token) override {
    if (PersistentAuthManager* m = PersistentAuthManager::Current()) m->m_TolkToken = token;
  }
  std::string GetTolkToken() const override {
    const PersistentAuthManager* m = PersistentAuthManager::Current();
    return m != nullptr ? m->m_TolkToken : std::string();
  }
  TolkOAuthManager* GetOAuthManager() const override {
    const PersistentAuthManager* m = PersistentAuthManager::Current();
    return m != nullptr ? m->oAuthManager.Get() : nullptr;
  }
  void SetToken(const std::string& idToken) override {
    if (PersistentAuthManager* m = PersistentAuthManager::Current()) m->SetToken(idToken);
  }
  engine::Task LoadPlayerDataAndLogin(LoginResultCallback callback) override {
    PersistentAuthManager* m = PersistentAuthManager::Current();
    return m != nullptr ? m->LoadPlayerDataAndLogin(std::move(callback)) : engine::Task();
  }
};

}  // namespace

LoginSession* PersistentAuthSession() {
  static PersistentAuthSessionView view;
  return PersistentAuthManager::Current() != nullptr ? &view : nullptr;
}

}  // namespace account
