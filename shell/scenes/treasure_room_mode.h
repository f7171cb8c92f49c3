// `TreasureRoomMode`: why the treasure room is visited, and so which menus
// screen the return to the menus opens.
#pragma once

namespace shell {

enum class TreasureRoomMode : int {
  NORMAL = 0,
  SHOP = 1,
  PROGRESSION = 2,
  TUTORIAL = 3,
  BATTLEPASS = 4,
  DAILY_REWARDS = 5,
};

}  // namespace shell
