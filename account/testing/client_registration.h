// Test support: the program's own registrations, in the order main() runs
// them, for the start-ups of tests that check the running client's wiring;
// and the same with the session sent to the local test backend's hosts.
#pragma once

#include "account/register_managers.h"
#include "engine/testing/the.h"
#include "net/session/backend_manager.h"
#include "shell/root/persistent_managers.h"
#include "ui/register_managers.h"

namespace account_testing {

inline void RegisterAsMain(shell::PersistentManagers& root) {
  ui::RegisterManagers(root);
  account::RegisterManagers(root);
}

// The three services go to the local-test hosts of the client settings
// (see net_testing::ConfigureHosts), whatever the backend target.
inline void RegisterAsMainOverLocalHosts(shell::PersistentManagers& root) {
  RegisterAsMain(root);
  net::BackendManager& backend = engine::testing::The(root.m_BackendManager.Get(), "the backend manager");
  backend.m_LocalHostTestValidator = true;
  backend.m_LocalHostTestMatchMaker = true;
  backend.m_LocalHostTestTolkID = true;
}

}  // namespace account_testing
