// The registration side of the log-in scene: the services its builder
// hands the controller and the flows' screens, found once in the engine.
// It sits at the layer's top: it finds the persistent session, whose room
// stands above the log-in's.
#pragma once

namespace engine {
class Engine;
}

namespace account {

class LoginManager;
struct LoginFlowServices;
struct LoginManagerServices;
struct MobileAuthServices;

// The controller's services in `engine` (also those of the account popup's
// sequences host): the persistent session and UI, the server
// configuration, the backend session, the orientation and input managers
// and the popups.
LoginManagerServices LoginManagerServicesFor(engine::Engine& engine);
// The flows' services around `login`: the controller itself, the popups,
// the persistent session and the backend session of its engine.
LoginFlowServices LoginFlowServicesFor(LoginManager& login);
// The mobile screen's: the same, the input seat, the server configuration
// and the persistent root.
MobileAuthServices MobileAuthServicesFor(LoginManager& login);

}  // namespace account
