// Test support: the program's own registrations through the menus layer,
// in the order main() runs them, and the same with the session sent to the
// local backend's hosts.
#pragma once

#include "account/testing/client_registration.h"
#include "fight/register_managers.h"
#include "menus/register_managers.h"
#include "shell/root/persistent_managers.h"

namespace menus_testing {

inline void RegisterThroughMenus(shell::PersistentManagers& root) {
  account_testing::RegisterThroughAccounts(root);
  fight::RegisterManagers(root);
  menus::RegisterManagers(root);
}

inline void RegisterThroughMenusOverLocalHosts(shell::PersistentManagers& root) {
  account_testing::RegisterThroughAccountsOverLocalHosts(root);
  fight::RegisterManagers(root);
  menus::RegisterManagers(root);
}

}  // namespace menus_testing
