// The treasure room's registration: its scene's builder with the services
// its managers and templates use, found once.
#pragma once

#include "menus/treasure/treasure_room_scene.h"

namespace shell {
class PersistentManagers;
}

namespace menus {

// The scene's services as the client's persistent root holds them.
TreasureRoomServices TreasureRoomSceneServices(shell::PersistentManagers& root);
// The scene's builder under the scene manager's treasure room address (in
// place of any other).
void RegisterTreasureRoom(shell::PersistentManagers& root);

}  // namespace menus
