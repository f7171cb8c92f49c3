// The routing of the "MenuNavigations" actions: every phase of "Back",
// "Enter", "Navigate" and "Scroll" goes to the persistent root's handler of
// the same name, which passes it on to the persistent UI ("Back" only while
// the back button is not blocked, with the user-authenticated flag). The
// actions are evaluated in the engine's input step while the routing lives.
#pragma once

#include <memory>

#include "engine/input/input_actions.h"

namespace engine {
class Engine;
}

namespace shell {

class Controls;
class PersistentManagers;

class ControlsRouting {
 public:
  ControlsRouting(engine::Engine& engine, Controls& controls, PersistentManagers& root);
  ~ControlsRouting();
  ControlsRouting(const ControlsRouting&) = delete;
  ControlsRouting& operator=(const ControlsRouting&) = delete;

 private:
  engine::Engine& engine_;
  Controls& controls_;
  engine::InputMapListener listener_;
};

}  // namespace shell
