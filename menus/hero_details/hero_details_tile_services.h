// `HeroDetailsTileServices`: what the hero details' tiles (a skin, a skin
// copy, a skill slot of the details or of the skill book's loadout) use of
// the rest of the game. The screen that lays the tiles out hands its own
// on.
#pragma once

#include "core/slots/slot.h"
#include "ui/kit/services.h"

namespace ui {
class PopupsManager;
}  // namespace ui

namespace menus {

class HeroShellLinks;
class MenusShellLinks;
class PopupCharacterDetailsHandler;

struct HeroDetailsTileServices : ui::kit::Services<HeroDetailsTileServices> {
  // A skill slot's card details.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The menus shell while the menus are loaded: its tutorial, which lets
  // only its own tiles react.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The shell's face to the hero screens: the hero details shown.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

// The hero details the seat's shell holds; null while none.
PopupCharacterDetailsHandler* HeroDetailsOf(const Slot<HeroShellLinks>* heroes);

}  // namespace menus
