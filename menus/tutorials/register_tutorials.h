// The menus tutorial's services, found once for the menus scene's builder.
#pragma once

#include "menus/tutorials/tutorial_menus_manager.h"

namespace shell {
class PersistentManagers;
}

namespace menus {

// The tutorial's services as the client's persistent root holds them.
TutorialMenusServices MenusTutorialServices(shell::PersistentManagers& root);

}  // namespace menus
