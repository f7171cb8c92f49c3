// PLACEHOLDER until the accounts layer brings the log-in flow: the log-in
// scene's `LoginManager`, whose set-up ends at once, and the builders of
// the log-in, menus and treasure room scenes (an empty root each), so that
// a start-up and a return from a fight reach a scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace engine {
class Engine;
}

namespace shell {

class LoginManager : public engine::Component {
 public:
  engine::Task Setup() { co_return; }
};

// Registers "LoginScene", "Menus" and "TreasureRoom" where no builder is
// registered yet.
void RegisterPlaceholderScenes(engine::Engine& engine);

}  // namespace shell
