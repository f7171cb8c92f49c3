// The battle pass screen and its upgrade popup, registered with the popups
// with what they use of the rest of the game.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterBattlePass(shell::PersistentManagers& root);

}  // namespace menus
