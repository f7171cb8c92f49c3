// The hero screens' popups registered with the popups manager.
#pragma once

namespace engine {
class Object;
}

namespace shell {
class PersistentManagers;
}

namespace menus {

struct CollectionServices;
struct PopupCharacterSelectionServices;

// What the collection uses, as the client's persistent root holds it.
CollectionServices CollectionScreenServices(shell::PersistentManagers& root);
// What the team selection uses, likewise.
PopupCharacterSelectionServices TeamSelectionServices(shell::PersistentManagers& root);

// `root` is the persistent root holding the popups manager.
void RegisterCollectionPopups(engine::Object& root);

// The collection's emote bubbles as the fight's emote views, for the
// engine's life, and the sections of the collection, the hero details and
// the team selection, each handed its services.
void RegisterCollection(shell::PersistentManagers& root);

}  // namespace menus
