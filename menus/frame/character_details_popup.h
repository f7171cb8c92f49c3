// The show operation of the hero details popup, which the shell's hero
// details opener sets up: over the popups manager's show step, with the
// screen's tracking event.
#pragma once

class HeroVariantDef;

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace menus {

// Shows the details popup without setting it up and sends the screen's
// tracking event with the variant's hero; the popup object, null when it
// is not loaded.
engine::Object* ShowPopupCharacterDetails(engine::Engine& engine, const HeroVariantDef& variant);

}  // namespace menus
