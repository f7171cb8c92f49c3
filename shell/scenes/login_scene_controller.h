// `LoginSceneController`: the log-in scene's controller as the scene
// manager sees it: once the log-in scene has loaded, the manager runs its
// set-up to the end before the scene counts as set up. The accounts layer
// puts one in the scene it builds.
#pragma once

#include "engine/core/task.h"

namespace shell {

class LoginSceneController {
 public:
  virtual ~LoginSceneController() = default;
  virtual engine::Task Setup() = 0;
};

}  // namespace shell
