// The treasure room scene ("TreasureRoom"), built in code: the room's
// manager with its chest-room tutorial, the canvas its screen and item
// labels go on, the chest controller with its containers and opening
// timeline, and the virtual cameras on the chest and on the rewards.
#pragma once

#include "menus/treasure/chest_controller.h"
#include "menus/treasure/chest_item_controller.h"
#include "menus/treasure/treasure_room_manager.h"
#include "menus/treasure/treasure_room_ui_manager.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace menus {

// What the scene's managers and its templates' copies use, each its share,
// found once by the room's registration (`TreasureRoomSceneServices`).
struct TreasureRoomServices {
  TreasureRoomManagerServices m_Room;
  ChestControllerServices m_Chest;
  TreasureRoomTutorialServices m_Tutorial;
  ChestItemServices m_Pots;
  TreasureRoomUIServices m_Screen;
};

void BuildTreasureRoomScene(engine::Scene& scene, const TreasureRoomServices& services);

}  // namespace menus
