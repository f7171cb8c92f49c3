// The notification manager on the persistent root, with its pool of
// floating labels on a canvas of their own above the popups.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterNotifications(shell::PersistentManagers& root);

}  // namespace menus
