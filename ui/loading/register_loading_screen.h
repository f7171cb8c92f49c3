// Puts the UI layer's loading screen on the persistent root object in place
// of the one in the loading-screen slot (part of the UI layer's manager
// registration); returns it for the persistent UI layer to drive.
#pragma once

namespace engine {
class Object;
}

namespace ui {

class LoadingScreenManager;

LoadingScreenManager& RegisterLoadingScreen(engine::Object& persistentRoot);

}  // namespace ui
