// The wallet popup and the marketplace banner, registered with the popups
// with what they use of the rest of the game.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterWalletPopups(shell::PersistentManagers& root);

}  // namespace menus
