// PLACEHOLDER until the layers above bring their scenes: the builders of
// the log-in, menus and treasure room scenes (an empty root each), so that
// a start-up and a return from a fight reach a scene. The accounts layer's
// registration puts the real log-in scene in place of its placeholder.
#pragma once

namespace engine {
class Engine;
}

namespace shell {

// Registers "LoginScene", "Menus" and "TreasureRoom" where no builder is
// registered yet.
void RegisterPlaceholderScenes(engine::Engine& engine);

}  // namespace shell
