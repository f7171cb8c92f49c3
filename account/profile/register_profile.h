// The registration side of the menus' PROFILE section, which the menus
// place: the services its screen is handed, found once.
#pragma once

namespace engine {
class Engine;
}

struct PopupProfileServices;

namespace account {

// The profile screen's services in `engine`: the popups manager, the menus
// seat and the session's player and server configuration.
PopupProfileServices ProfileSectionServices(engine::Engine& engine);

}  // namespace account
