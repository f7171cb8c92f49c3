// The menus layer's parts of the persistent root. The program calls it
// after fight::RegisterManagers, before the root goes live, as do tests
// that run the start-up with every layer; each room of the layer adds its
// registration here.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterManagers(shell::PersistentManagers& root);

}  // namespace menus
