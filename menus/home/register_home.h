// The home folder's registration: the HOME section (the home screen with
// the training grounds' view, handed its services) and the EVENTS section.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

struct HomeServices;

// What the home screen uses, as the client's persistent root holds it.
HomeServices HomeScreenServices(shell::PersistentManagers& root);

void RegisterHome(shell::PersistentManagers& root);

}  // namespace menus
