// What a player sees of the client's loading screen in a test: shown or
// not, and whether it holds the hard input block; and the frames that let
// the start-up's splash end.
#pragma once

#include <cmath>

#include "content/database/loading_screen.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "shell/input/input_manager.h"
#include "ui/loading/loading_screen_manager.h"

namespace ui_testing {

inline const ui::LoadingScreenManager* ClientLoadingScreen(engine::Engine& engine) {
  return dynamic_cast<const ui::LoadingScreenManager*>(LoadingScreenSlot(engine).Get());
}

inline bool LoadingScreenShown(engine::Engine& engine) {
  const ui::LoadingScreenManager* loading = ClientLoadingScreen(engine);
  return loading != nullptr && loading->IsLoadingScreenActive();
}

inline bool InputHardBlocked(engine::Engine& engine) {
  const auto* input = engine.FindFirst<shell::InputManager>();
  return input != nullptr && input->IsHardBlocked();
}

inline bool SplashShown(engine::Engine& engine) {
  const ui::LoadingScreenManager* loading = ClientLoadingScreen(engine);
  const engine::Object* splash = loading != nullptr ? loading->m_SplashLoadingScreen.Get() : nullptr;
  return splash != nullptr && splash->ActiveSelf();
}

// The start-up's splash keeps to its own seconds of game time, however
// soon the sockets let a test reach the log-in scene or the menus: frames
// until it is gone, so that what follows sees the same screen on every
// run. Bounded by frames, never by real time; false when the splash
// outlasts them. Call it once the start-up is past its last step.
[[nodiscard]] inline bool StepPastTheSplash(engine::Harness& harness) {
  const int frames = static_cast<int>(std::ceil(ui::LoadingScreenManager::kSplashSeconds / harness.FrameTime())) + 2;
  engine::Engine& engine = harness.GetEngine();
  return harness.StepUntil([&engine] { return !SplashShown(engine); }, frames);
}

}  // namespace ui_testing
