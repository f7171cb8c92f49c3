#include "ui/loading/register_loading_screen.h"

#include "content/database/loading_screen.h"
#include "engine/core/object.h"
#include "ui/loading/loading_screen_layout.h"
#include "ui/loading/loading_screen_manager.h"

namespace ui {

LoadingScreenManager& RegisterLoadingScreen(engine::Object& persistentRoot) {
  // The root is not live yet: the screen takes the slot now, so that the
  // start-up's first step already shows it.
  auto& screen = persistentRoot.Add<LoadingScreenManager>();
  BuildLoadingScreenLayout(persistentRoot, screen);
  LoadingScreenSlot(persistentRoot.GetEngine()).Fill(screen);
  return screen;
}

}  // namespace ui
