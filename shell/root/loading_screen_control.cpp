/*
 * Narrows the slot's loading screen by dynamic cast; an empty slot gives null.
 */
#include "shell/root/loading_screen_control.h"

namespace shell {

LoadingScreenControl* CurrentLoadingScreen(engine::Engine& engine) {
  return dynamic_cast<LoadingScreenControl*>(LoadingScreenSlot(engine).Get());
}

}  // namespace shell
