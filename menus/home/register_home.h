// The home folder's registration: the HOME section (the home screen with
// the training grounds' view) and the EVENTS section.
#pragma once

namespace engine {
class Engine;
}

namespace menus {

void RegisterHome(engine::Engine& engine);

}  // namespace menus
