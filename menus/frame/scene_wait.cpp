#include "menus/frame/scene_wait.h"

#include "engine/core/engine.h"
#include "shell/scenes/game_scene_manager.h"

namespace menus {

engine::Task UntilSceneFullyLoaded(engine::Engine& engine) {
  co_await engine::Until([&engine] {
    const auto* scenes = engine.FindFirst<shell::GameSceneManager>();
    return scenes == nullptr || scenes->IsCurrentSceneFullyLoaded();
  });
}

}  // namespace menus
