// PLACEHOLDER until the menus layer brings its scenes: the builders of the
// menus and treasure room scenes (an empty root each), so that a return
// from a fight reaches a scene. The log-in scene is the accounts layer's.
#pragma once

namespace engine {
class Engine;
}

namespace shell {

// Registers "Menus" and "TreasureRoom" where no builder is registered yet.
void RegisterPlaceholderScenes(engine::Engine& engine);

}  // namespace shell
