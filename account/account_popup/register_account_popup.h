// The account popup's registration: its layout, its place among the
// persistent popups, the persistent UI's keys, and the services its handler
// is handed.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace account {

class PersistentAuthManager;
struct PopupAccountServices;

// What the popup uses, as the client's persistent root holds it.
PopupAccountServices AccountPopupServices(shell::PersistentManagers& root, PersistentAuthManager& session);

void RegisterAccountPopup(shell::PersistentManagers& root, PersistentAuthManager& session);

}  // namespace account
