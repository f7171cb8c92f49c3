// The shop's registration: the purchase manager in the root's place and
// the purchase section's popup.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterShop(shell::PersistentManagers& root);

}  // namespace menus
