// The hero screens' popups registered with the popups manager.
#pragma once

namespace engine {
class Object;
}

namespace shell {
class PersistentManagers;
}

namespace menus {

// `root` is the persistent root holding the popups manager.
void RegisterCollectionPopups(engine::Object& root);

// The collection's emote bubbles as the fight's emote views, for the
// engine's life.
void RegisterCollection(shell::PersistentManagers& root);

}  // namespace menus
