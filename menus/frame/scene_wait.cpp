#include "menus/frame/scene_wait.h"

#include <utility>

#include "shell/scenes/game_scene_manager.h"

namespace menus {

engine::Task UntilSceneFullyLoaded(ui::kit::Source<shell::GameSceneManager> scenes) {
  co_await engine::Until([scenes = std::move(scenes)] {
    const shell::GameSceneManager* manager = ui::kit::Seated(scenes);
    return manager == nullptr || manager->IsCurrentSceneFullyLoaded();
  });
}

}  // namespace menus
