// The developer tools' part of the client: the renderer configuration's
// features, the render journal of the headless view and the scenes of the
// character viewer and of the card export. Called last, after the menus'
// registrations.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace tools {

void RegisterManagers(shell::PersistentManagers& root);

}  // namespace tools
