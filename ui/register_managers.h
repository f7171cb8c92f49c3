// The UI layer's managers on the persistent root: the loading screen and
// the maintenance banner's template, the info and card tooltips, the
// persistent UI (the global input events), the popups manager with its
// canvases and the flying reward items take the places the shell keeps for
// them and fill core's popups and persistent-UI slots and the toolkit's
// popup-stack and input-block slots. The program has the persistent scene
// call it before the root goes live (and so before the engine's first
// frame), as do tests that run the start-up with them.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace ui {

void RegisterManagers(shell::PersistentManagers& root);

}  // namespace ui
