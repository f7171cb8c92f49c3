// The fight layer's parts of the persistent root: the match manager in the
// root's match place, the fight's logic scenes, the card templates (the
// skill card faces of each kind, the large tooltip card for desktop and
// phone) and the tooltip manager's skill card. The program calls it after
// account::RegisterManagers, before the root goes live, as do tests that
// run the start-up with them; later parts of the layer add theirs here.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace fight {

void RegisterManagers(shell::PersistentManagers& root);

}  // namespace fight
