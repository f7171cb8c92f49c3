// What the hero details use, as the client's persistent root holds it:
// found once by each registration that lays the details out.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupCharacterDetailsServices;

// `root` is the persistent root holding the popups manager and the
// persistent UI.
PopupCharacterDetailsServices CharacterDetailsServices(engine::Object& root);

}  // namespace menus
