// The persistent session's calls into the log-in controller and the Tolk
// OAuth client, and the account popup's Tolk log-in or link.
#include "account/login/login_manager.h"
#include "account/session/persistent_auth_manager.h"
#include "model/player/player_data.h"
#include "net/session/backend_manager.h"
#include "net/session/session_managers.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/root/persistent_managers.h"

namespace account {

void PersistentAuthManager::CheckOnLoginAchievements(const Model::PlayerData& player) {
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  shell::AchievementsManager* achievements = root != nullptr ? root->m_AchievementsManager.Get() : nullptr;
  if (achievements == nullptr) return;
  shell::AchievementsPlayer view;
  view.level = player.m_Level;
  view.tutorialCompleted = player.IsTutorialCompleted();
  achievements->CheckOnLoginAchievements(view);
}

// TODO(integrator): `LockUI` of the log-in controller (its scene section).
void PersistentAuthManager::LockLoginUi(bool /*lock*/) {}

// TODO(integrator): `Logout` of the log-in controller when one exists.
void PersistentAuthManager::LoginControllerLogout() {}

void PersistentAuthManager::LoadLoginRewards() {
  net::BackendManager* backend = net::CurrentBackendManager();
  if (backend != nullptr && backend->m_Player != nullptr) LoginManager::LoadRewards(backend->m_Player);
}

// TODO(integrator): the OAuth client forgets its last decrypted token.
void PersistentAuthManager::ForgetOAuthToken() {}

// TODO(integrator): `DeepLinkHandler::HandleReferalCode` of `oAuthManager`.
void PersistentAuthManager::HandleReferalCode(const std::string& /*code*/) {}

engine::Task PersistentAuthManager::CompleteLoginOrLinkTolk(LoginResultCallback /*callback*/) { co_return; }

engine::Task PersistentAuthManager::CompleteLoginTolkAndLinkLauncher(std::string /*launcherToken*/,
                                                                     LoginResultCallback /*callback*/) {
  co_return;
}

void PersistentAuthManager::SendLoginRoutine(LoginResultCallback /*callback*/) {}

}  // namespace account
