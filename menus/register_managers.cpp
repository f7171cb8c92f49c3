#include "menus/register_managers.h"

#include "menus/settings/register_settings.h"
#include "shell/root/persistent_managers.h"

namespace menus {

// The layer's rooms put their managers in the root's places here, through
// shell::ReplaceManager, as the lower layers do.
void RegisterManagers(shell::PersistentManagers& root) { RegisterSettings(root); }

}  // namespace menus
