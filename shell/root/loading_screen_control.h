// What the shell asks of the loading screen beyond the content layer's
// progress bars: showing it (the splash at start-up, the plain screen for a
// scene load), which hard-blocks input, hiding it, which releases the block,
// and its text. The UI layer's loading screen implements it and takes the
// loading-screen slot at registration.
#pragma once

#include <string>

#include "content/database/loading_screen.h"

namespace engine {
class Engine;
}

namespace shell {

class LoadingScreenControl : public LoadingScreen {
 public:
  virtual void ShowScreen(bool splash) = 0;
  virtual void HideScreen() = 0;
  virtual void SetScreenText(const std::string& text) = 0;
};

// The loading screen in the engine's slot when it is one the shell can
// switch, else null.
LoadingScreenControl* CurrentLoadingScreen(engine::Engine& engine);

}  // namespace shell
