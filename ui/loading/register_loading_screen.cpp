#include "ui/loading/register_loading_screen.h"

#include "content/database/loading_screen.h"
#include "core/slots/manager_slots.h"
#include "engine/core/object.h"
#include "ui/loading/loading_screen_layout.h"
#include "ui/loading/loading_screen_manager.h"

namespace ui {

LoadingScreenManager& RegisterLoadingScreen(engine::Object& persistentRoot) {
  // The root is not live yet: the screen takes the slot now, so that the
  // start-up's first step already shows it.
  ManagerSlots& slots = SlotsOf(persistentRoot.GetEngine());
  LoadingScreenServices services;
  services.m_Input = &slots.input;
  services.m_Cameras = &slots.cameras;
  auto& screen = persistentRoot.Add<LoadingScreenManager>(services);
  BuildLoadingScreenLayout(persistentRoot, screen);
  LoadingScreenSlot(persistentRoot.GetEngine()).Fill(screen);
  return screen;
}

}  // namespace ui
