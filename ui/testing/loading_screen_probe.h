// What a player sees of the client's loading screen in a test: shown or
// not, and whether it holds the hard input block.
#pragma once

#include "content/database/loading_screen.h"
#include "engine/core/engine.h"
#include "shell/input/input_manager.h"
#include "ui/loading/loading_screen_manager.h"

namespace ui_testing {

inline bool LoadingScreenShown(engine::Engine& engine) {
  const auto* loading = dynamic_cast<const ui::LoadingScreenManager*>(LoadingScreenSlot(engine).Get());
  return loading != nullptr && loading->IsLoadingScreenActive();
}

inline bool InputHardBlocked(engine::Engine& engine) {
  const auto* input = engine.FindFirst<shell::InputManager>();
  return input != nullptr && input->IsHardBlocked();
}

}  // namespace ui_testing
