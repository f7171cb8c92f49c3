// Test support: stand-ins in the places of the persistent root that the
// layers above the shell fill (the info and card tooltips, the persistent
// authentication, the persistent UI, the loading screen, the match
// manager, the settings, the tutorial dialogue, the notifications, the
// purchases), for the shell's start-up tests that run without those layers.
// The root waits for them at the step that checks every manager is loaded.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace shell_testing {

// A stand-in in each of those places a registration left empty; call it
// after the registrations, before the root goes live.
void InstallStandInManagers(shell::PersistentManagers& root);

}  // namespace shell_testing
