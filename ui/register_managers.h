// The UI layer's managers on the persistent root: the info and card
// tooltips, the persistent UI (the global input events) and the flying
// reward items take the places the shell keeps for them. The program calls
// this once the persistent scene exists and before the engine's first frame,
// as do tests that run the start-up with them.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace ui {

void RegisterManagers(shell::PersistentManagers& root);

}  // namespace ui
