// `UntilSceneFullyLoaded`: a wait of the menu shell's parts for the scene
// manager's current scene (the menus, a hero scene beside them) to be fully
// loaded; it ends at once without a scene manager.
#pragma once

#include "engine/core/task.h"

namespace engine {
class Engine;
}  // namespace engine

namespace menus {

engine::Task UntilSceneFullyLoaded(engine::Engine& engine);

}  // namespace menus
