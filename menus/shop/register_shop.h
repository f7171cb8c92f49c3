// The shop's registration: the purchase manager in the root's place.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterShop(shell::PersistentManagers& root);

}  // namespace menus
