// `UntilSceneFullyLoaded`: a wait of the menu shell's parts for the scene
// manager's current scene (the menus, a hero scene beside them) to be fully
// loaded; it ends at once without a scene manager.
#pragma once

#include "engine/core/task.h"
#include "ui/kit/services.h"

namespace shell {
class GameSceneManager;
}  // namespace shell

namespace menus {

// `scenes` is asked on every frame of the wait: the manager may go meanwhile.
engine::Task UntilSceneFullyLoaded(ui::kit::Source<shell::GameSceneManager> scenes);

}  // namespace menus
