// The developer tools' part of the client: the renderer configuration's
// features, the render journal of the headless view and the character
// viewer's scene. Called last, after the menus' registrations.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace tools {

void RegisterManagers(shell::PersistentManagers& root);

}  // namespace tools
