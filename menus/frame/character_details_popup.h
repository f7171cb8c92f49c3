// The show operation of the hero details popup, which the shell's hero
// details opener sets up: over the popups manager's show step, with the
// screen's tracking event.
#pragma once

class HeroVariantDef;

namespace engine {
class Object;
}  // namespace engine

namespace ui {
class PopupsManager;
}  // namespace ui

namespace menus {

// Shows the details popup without setting it up and sends the screen's
// tracking event with the variant's hero; the popup object, null when it
// is not loaded or there is no `popups`.
engine::Object* ShowPopupCharacterDetails(ui::PopupsManager* popups, const HeroVariantDef& variant);

}  // namespace menus
