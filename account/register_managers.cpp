#include "account/register_managers.h"

#include "account/ask_code/ask_code_popup.h"
#include "account/login/login_scene.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "account/session/persistent_auth_manager.h"
#include "core/base/manager.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popups_manager.h"

namespace account {

namespace {

// Puts `manager` into `slot` and drops what stood there before (removed at
// the frame's end, before anything set it up).
void Replace(engine::Ref<Manager>& slot, Manager& manager) {
  if (Manager* previous = slot.Get(); previous != nullptr && previous != &manager) {
    previous->GetObject().Remove(*previous);
  }
  slot = engine::Ref<Manager>(&manager);
}

}  // namespace

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  TolkOAuthManager& oauth = AddTolkOAuth(object);
  auto* session = object.Get<PersistentAuthManager>();
  if (session == nullptr) {
    session = &object.Add<PersistentAuthManager>();
    Replace(root.m_PersistentAuthManager, *session);
  }
  session->oAuthManager = &oauth;
  // The log-in scene the shell loads once its managers are set up.
  RegisterLoginScene(root.GetEngine());
  if (auto* popups = object.Get<PopupsManager>()) RegisterAskCodePopup(object.GetEngine(), *popups);
}

}  // namespace account
