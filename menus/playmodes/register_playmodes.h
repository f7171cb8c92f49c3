// The play-mode picker's and tiles' services, found once for the screens
// that place them (the home and events sections) and for their tests.
#pragma once

#include "menus/playmodes/play_mode_handler.h"
#include "menus/playmodes/playmode_slot.h"

namespace engine {
class Engine;
}

namespace ui {
class PopupsManager;
}

namespace menus {

// The picker's services, with its tiles', in `engine`; `popups` is the
// persistent root's popups manager.
PlayModeServices PlayModePickerServices(engine::Engine& engine, ui::PopupsManager* popups);

}  // namespace menus
