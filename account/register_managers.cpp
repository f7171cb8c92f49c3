#include "account/register_managers.h"

#include "account/account_popup/account_popup_connection.h"
#include "account/arena/arena_popup_connection.h"
#include "account/login/login_scene.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "account/screens/account_popups.h"
#include "account/session/persistent_auth_manager.h"
#include "core/base/manager.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"

namespace account {

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  TolkOAuthManager& oauth = AddTolkOAuth(object);
  auto* session = object.Get<PersistentAuthManager>();
  if (session == nullptr) {
    session = &object.Add<PersistentAuthManager>();
    shell::ReplaceManager(root.m_PersistentAuthManager, *session);
  }
  session->oAuthManager = &oauth;
  // The log-in scene the shell loads once its managers are set up.
  RegisterLoginScene(root.GetEngine());
  RegisterAccountPopupLayouts(root.GetEngine());
  AccountPopups* popups = object.Get<AccountPopups>();
  if (popups == nullptr) popups = &object.Add<AccountPopups>();
  popups->ConnectFound();
  RegisterArenaUnlockedLayout(object.GetEngine());
  ArenaPopupConnection* arena = object.Get<ArenaPopupConnection>();
  if (arena == nullptr) arena = &object.Add<ArenaPopupConnection>();
  arena->ConnectFound();
  RegisterAccountPopupLayout(root.GetEngine());
  AccountPopupConnection* account = object.Get<AccountPopupConnection>();
  if (account == nullptr) account = &object.Add<AccountPopupConnection>();
  account->ConnectFound();
}

}  // namespace account
