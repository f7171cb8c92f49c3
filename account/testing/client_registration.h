// Test support: the program's own registrations up to the accounts layer,
// in the order main() runs them (the layers above come after these), for
// the start-ups of tests that check the running client's wiring; and the
// same with the session sent to the local backend's hosts.
#pragma once

#include "account/register_managers.h"
#include "engine/testing/the.h"
#include "net/session/backend_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/register_managers.h"

namespace account_testing {

inline void RegisterThroughAccounts(shell::PersistentManagers& root) {
  ui::RegisterManagers(root);
  account::RegisterManagers(root);
}

// The three services go to the local-test hosts of the client settings
// (see net_testing::ConfigureHosts), whatever the backend target.
inline void RegisterThroughAccountsOverLocalHosts(shell::PersistentManagers& root) {
  RegisterThroughAccounts(root);
  net::BackendManager& backend = engine::testing::The(root.m_BackendManager.Get(), "the backend manager");
  backend.m_LocalHostTestValidator = true;
  backend.m_LocalHostTestMatchMaker = true;
  backend.m_LocalHostTestTolkID = true;
}

}  // namespace account_testing
