// The registration side of the log-in scene: the services its builder
// hands the controller and the flows' screens, found once in the engine.
// It sits at the layer's top: it finds the persistent session, whose room
// stands above the log-in's.
#pragma once

namespace engine {
class Engine;
}

namespace account {

struct LoginManagerServices;

// The controller's services in `engine` (also those of the account popup's
// sequences host): the persistent session and UI, the server
// configuration, the backend session, the orientation and input managers
// and the popups.
LoginManagerServices LoginManagerServicesFor(engine::Engine& engine);

}  // namespace account
