/*
 * Gives the text under which a scene appears in tracking details and error lines.
 */
#include "net/tracking/game_scene.h"

namespace net {

std::string GameSceneName(GameScene scene) {
  // There is no default label, so compilers that check enum switches can warn when a new scene has
  // no name here.
  switch (scene) {
    case GameScene::UNDEFINED:
      return "UNDEFINED";
    case GameScene::MENUS:
      return "MENUS";
    case GameScene::GAMEPLAY:
      return "GAMEPLAY";
    case GameScene::TREASURE_ROOM:
      return "TREASURE_ROOM";
    case GameScene::PERSISTENT_SCENE:
      return "PERSISTENT_SCENE";
    case GameScene::CHARACTER_VIEWER:
      return "CHARACTER_VIEWER";
    case GameScene::LOGIN_SCENE:
      return "LOGIN_SCENE";
  }
  return std::to_string(static_cast<std::int32_t>(scene));
}

}  // namespace net
