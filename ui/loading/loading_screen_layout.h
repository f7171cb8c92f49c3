// The loading screen's own layout on the persistent root: a canvas above
// every other with the full default screen (its tip line, the fake and the
// real progress bar) and the splash overlay, wired into the manager.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace ui {

class LoadingScreenManager;

// The default screen is shown from the start: the persistent scene opens
// behind it, the asset set-up shows its progress on it, and the log-in
// scene's load takes it down. The splash starts hidden; the start-up shows
// it for its own seconds.
void BuildLoadingScreenLayout(engine::Object& persistentRoot, LoadingScreenManager& manager);

}  // namespace ui
