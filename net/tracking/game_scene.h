// `GameScene`: the scenes of the game, as the scene loader names them and
// the tracking service reports them.
#pragma once

#include <cstdint>
#include <string>

namespace net {

enum class GameScene : std::int32_t {
  UNDEFINED = 0,
  MENUS = 1,
  GAMEPLAY = 2,
  TREASURE_ROOM = 3,
  PERSISTENT_SCENE = 4,
  CHARACTER_VIEWER = 5,
  LOGIN_SCENE = 6,
};

// The member's name ("CHARACTER_VIEWER"); the number for another value.
std::string GameSceneName(GameScene scene);

}  // namespace net
