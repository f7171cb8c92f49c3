// The persistent scene's root object: every persistent manager of the shell,
// the content and the session on one object marked persistent, the main
// camera with its shake, and `PersistentManagers` last, whose creation then
// starts the start-up. The log-in, menus and treasure room scenes get their
// placeholder builders where none is registered. The popups manager is the
// UI layer's: until a registration puts one in the root's place, the
// start-up waits for it at the step that checks every manager is loaded.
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
