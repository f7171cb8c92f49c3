/*
 * Gives placeholders a shared set-up that spans one frame and is framed by two journal entries.
 */
#include "shell/placeholders/placeholder_manager.h"

#include "engine/core/engine.h"
#include "shell/startup/setup_journal.h"

namespace shell {

engine::Task PlaceholderManager::Setup() {
  JournalSetupStart(GetEngine(), TrackingName());
  co_await engine::NextFrame();
  m_IsLoaded = true;
  JournalSetupEnd(GetEngine(), TrackingName());
}

}  // namespace shell
