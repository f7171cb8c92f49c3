// The persistent scene's root object: every persistent manager of the shell,
// the content and the session on one object marked persistent, the main
// camera with its shake, and `PersistentManagers` last, whose creation then
// starts the start-up. The managers of the UI and
// accounts layers (the popups manager, the loading screen, the tooltips,
// the persistent UI and the persistent authentication) are theirs to put in
// the root's places: until a registration does, the start-up waits for them
// at the step that checks every manager is loaded.
#pragma once

#include <functional>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace platform {
class SupportDesk;
}

namespace shell {

class PersistentManagers;

// `supportDesk`: the customer-support client the support desk installs, if
// any. `registerManagers` (the layers above putting their managers in the
// root's places) runs once every component is in place, before the root
// object goes live and the start-up begins.
PersistentManagers& CreatePersistentScene(engine::Engine& engine, platform::SupportDesk* supportDesk = nullptr,
                                          const std::function<void(PersistentManagers&)>& registerManagers = {});

}  // namespace shell
