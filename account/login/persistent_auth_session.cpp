/*
 * Forwards each call of the log-in sequences to the persistent session that its source answers at
 * that moment. The session is looked up anew in every method and not kept, so a rebuilt session is
 * picked up by the next call.
 */
#include "account/login/persistent_auth_session.h"

#include <string>
#include <utility>

#include "account/oauth/tolk_oauth_manager.h"
#include "account/session/persistent_auth_manager.h"

namespace account {

PersistentAuthSessionView::PersistentAuthSessionView(ui::kit::Source<PersistentAuthManager> session)
    : session_(std::move(session)) {}

bool PersistentAuthSessionView::IsPresent() const { return Manager() != nullptr; }

bool PersistentAuthSessionView::IsRememberCredentialsLogin() const {
  // Looked up once per call, so the null check and the read concern the same session.
  const PersistentAuthManager* m = Manager();
  return m != nullptr && m->m_UserLoginType == PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
}

void PersistentAuthSessionView::SetNormalLogin() {
  if (PersistentAuthManager* m = Manager()) m->m_UserLoginType = PersistentAuthManager::LoginMode::NORMAL_LOGIN;
}

bool PersistentAuthSessionView::IsQXTokenReceived() const {
  const PersistentAuthManager* m = Manager();
  return m != nullptr && m->m_QXTokenReceived;
}

void PersistentAuthSessionView::SetQXTokenReceived(bool received) {
  if (PersistentAuthManager* m = Manager()) m->m_QXTokenReceived = received;
}

void PersistentAuthSessionView::SetTolkToken(const std::string& token) {
  if (PersistentAuthManager* m = Manager()) m->m_TolkToken = token;
}

// Returns a copy, so the caller's text stays valid if the session is replaced afterwards.
std::string PersistentAuthSessionView::GetTolkToken() const {
  const PersistentAuthManager* m = Manager();
  return m != nullptr ? m->m_TolkToken : std::string();
}

TolkOAuthManager* PersistentAuthSessionView::GetOAuthManager() const {
  const PersistentAuthManager* m = Manager();
  return m != nullptr ? m->oAuthManager.Get() : nullptr;
}

void PersistentAuthSessionView::SetToken(const std::string& idToken) {
  if (PersistentAuthManager* m = Manager()) m->SetToken(idToken);
}

// Without a session the callback is dropped uncalled and an empty task comes back, so a caller
// must not count on a report to go on.
engine::Task PersistentAuthSessionView::LoadPlayerDataAndLogin(LoginResultCallback callback) {
  PersistentAuthManager* m = Manager();
  return m != nullptr ? m->LoadPlayerDataAndLogin(std::move(callback)) : engine::Task();
}

}  // namespace account
