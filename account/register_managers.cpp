#include "account/register_managers.h"

#include "account/oauth/tolk_oauth_manager.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"

namespace account {

// Each part of the layer adds its registration here.
void RegisterManagers(shell::PersistentManagers& root) { AddTolkOAuth(root.GetObject()); }

}  // namespace account
