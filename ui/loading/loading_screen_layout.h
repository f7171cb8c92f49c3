// The loading screen's own layout on the persistent root: a canvas above
// every other with the full default screen (its tip line, the fake and the
// real progress bar) and the splash overlay, wired into the manager.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace ui {

class LoadingScreenManager;

// Both faces start hidden: the start-up shows the splash, and every scene
// load turns the default screen on and off.
void BuildLoadingScreenLayout(engine::Object& persistentRoot, LoadingScreenManager& manager);

}  // namespace ui
