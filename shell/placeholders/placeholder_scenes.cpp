/*
 * Fills in whichever of the two scene builders is missing, so a builder registered earlier is kept
 * and a repeated call changes nothing.
 */
#include "shell/placeholders/placeholder_scenes.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace shell {

void RegisterPlaceholderScenes(engine::Engine& engine) {
  engine::Scenes& scenes = engine.GetScenes();
  for (const char* name : {"Menus", "TreasureRoom"}) {
    if (!scenes.IsRegistered(name))
      scenes.Register(name, name, [name](engine::Scene& scene) { scene.CreateRoot(name); });
  }
}

}  // namespace shell
