#include "menus/frame/scene_wait.h"

#include <utility>

#include "shell/scenes/game_scene_manager.h"

namespace menus {

engine::Task UntilSceneFullyLoaded(ui::kit::Source<shell::GameSceneManager> scenes) {
  // Named: g++ 12 destroys a lambda temporary of a co_await statement twice.
  const auto loaded = [scenes = std::move(scenes)] {
    const shell::GameSceneManager* manager = ui::kit::Seated(scenes);
    return manager == nullptr || manager->IsCurrentSceneFullyLoaded();
  };
  co_await engine::Until(loaded);
}

}  // namespace menus
