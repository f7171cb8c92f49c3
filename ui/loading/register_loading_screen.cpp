#include "ui/loading/register_loading_screen.h"

#include "content/database/loading_screen.h"
#include "engine/core/object.h"
#include "shell/placeholders/loading_screen_manager.h"
#include "ui/loading/loading_screen_manager.h"

namespace ui {

void RegisterLoadingScreen(engine::Object& persistentRoot) {
  // The root is not live yet: the new screen takes the slot now, so that
  // the start-up's first step already shows it; the shell's stand-in then
  // leaves it alone and goes at the frame's end.
  shell::RecordingLoadingScreen* previous = persistentRoot.Get<shell::RecordingLoadingScreen>();
  LoadingScreenSlot(persistentRoot.GetEngine()).Fill(persistentRoot.Add<LoadingScreenManager>());
  if (previous != nullptr) persistentRoot.Remove(*previous);
}

}  // namespace ui
