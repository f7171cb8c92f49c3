// The accounts layer's parts of the persistent root: the persistent
// session and the slots through which the shell, the session and the
// persistent UI reach the log-in controller, the account popups and the
// account screens. The program calls it beside ui::RegisterManagers, before
// the root goes live, as do tests that run the start-up with them.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace account {

void RegisterManagers(shell::PersistentManagers& root);

}  // namespace account
