/*
 * Attaches the accounts layer to the persistent root. It adds the OAuth manager, makes sure a
 * PersistentAuthManager is on the root's object, joins the two, and then registers the log-in
 * scene and the account popups. The session has to be settled early, since both the OAuth link and
 * the account popup's registration use it.
 */
#include "account/register_managers.h"

#include "account/account_popup/register_account_popup.h"
#include "account/arena/arena_unlocked_layout.h"
#include "account/ask_code/ask_code_popup.h"
#include "account/login/login_scene.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "account/screens/account_popups.h"
#include "account/session/persistent_auth_manager.h"
#include "core/base/manager.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_registry.h"

namespace account {

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  TolkOAuthManager& oauth = AddTolkOAuth(object);
  auto* session = object.Get<PersistentAuthManager>();
  // A session already on the object is kept and the root's field left alone; just a newly added
  // one takes over the place through ReplaceManager.
  if (session == nullptr) {
    session = &object.Add<PersistentAuthManager>();
    shell::ReplaceManager(root.m_PersistentAuthManager, *session);
  }
  // Set on both paths, so a session that was already there also gets the manager added above.
  session->oAuthManager = &oauth;
  // The log-in scene the shell loads once its managers are set up.
  RegisterLoginScene(root.GetEngine());
  // The account screens' popups.
  ui::RegisterPopup(object, ui::PopupKind::INPUT_ASKER, BuildInputAskerLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE,
                     .stacking = 90,
                     .connect = ui::FillPersistentUiSlot(&ui::PersistentUIManager::m_InputAsker)});
  ui::RegisterPopup(object, ui::PopupKind::CHANGE_NICKNAME, BuildChangeNicknameLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 100});
  ui::RegisterPopup(object, ui::PopupKind::ASK_CODE, BuildAskCodeLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE, .stacking = 80});
  // This popup belongs to the menus' scene and is marked on demand, unlike the three above, which
  // belong to the persistent scene.
  ui::RegisterPopup(object, ui::PopupKind::ARENA_UNLOCKED, BuildArenaUnlockedLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 320, .onDemand = true});
  RegisterAccountPopup(root, *session);
}

}  // namespace account
