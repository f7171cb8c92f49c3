// The settings room's part of the menus layer's registration: the settings
// manager in the root's place (replacing whatever stood there) and the
// settings popup's layout, connected to the persistent UI's settings slot.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterSettings(shell::PersistentManagers& root);

}  // namespace menus
