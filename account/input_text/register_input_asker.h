// The registration side of the input asker, which the persistent managers
// register and tests place on their own: the services its screen is
// handed, found in the engine.
#pragma once

namespace engine {
class Engine;
}

namespace account {

struct PopupAskInputTextServices;

// The asker's services in `engine`: the input seat it blocks.
PopupAskInputTextServices InputAskerServices(engine::Engine& engine);

}  // namespace account
