// What the menus' header bar and its options menu use of the rest of the
// game, found once for the header templates the menus content registers.
#pragma once

#include "menus/header/main_menu_header_manager.h"

namespace shell {
class PersistentManagers;
}

namespace menus {

MainMenuHeaderServices MenusHeaderServices(shell::PersistentManagers& root);

}  // namespace menus
