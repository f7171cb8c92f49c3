// The treasure room scene ("TreasureRoom"), built in code: the room's
// manager with its chest-room tutorial, the canvas its screen and item
// labels go on, the chest controller with its containers and opening
// timeline, and the virtual cameras on the chest and on the rewards.
#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace shell {
class PersistentManagers;
}

namespace menus {

void BuildTreasureRoomScene(engine::Scene& scene);
// The scene's builder under the scene manager's treasure room address (in
// place of any other).
void RegisterTreasureRoom(shell::PersistentManagers& root);

}  // namespace menus
