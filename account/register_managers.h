// The accounts layer's parts of the persistent root: the persistent
// session and the slots through which the shell, the session and the
// persistent UI reach the log-in controller, the account popups and the
// account screens. The program calls it beside ui::RegisterManagers, before
// the root goes live, as do tests that run the start-up with them.
#pragma once

namespace engine {
class Engine;
}

namespace shell {
class PersistentManagers;
}

struct PopupArenaUnlockedServices;

namespace account {

void RegisterManagers(shell::PersistentManagers& root);
// The arena-unlocked popup's services as the registration finds them in
// `engine` (for the tests that build the popup on its own).
PopupArenaUnlockedServices ArenaUnlockedServices(engine::Engine& engine);

}  // namespace account
