// What the perks panel's widgets use, as the client's persistent root holds
// it: found once by the registrations that lay the hero details out.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PanelPerksServices;

// `root` is the persistent root holding the persistent UI.
PanelPerksServices PerksPanelServices(engine::Object& root);

}  // namespace menus
