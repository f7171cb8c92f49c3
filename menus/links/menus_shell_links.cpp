#include "menus/links/menus_shell_links.h"

#include "core/utils/manager_access.h"
#include "engine/core/engine.h"

namespace menus {

namespace {

struct MenusShellSeat {
  explicit MenusShellSeat(engine::Engine& /*engine*/) {}
  Slot<MenusShellLinks> slot;
};

}  // namespace

Slot<MenusShellLinks>& MenusShellSlot(engine::Engine& engine) { return engine.Facility<MenusShellSeat>().slot; }

MenusShellLinks* CurrentMenusShell() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? MenusShellSlot(*engine).Get() : nullptr;
}

std::string TutorialLockTextId() {
  return GameUtils::IsMobile() ? "POPUPS/TID_MUST_COMPLETE_TUTO_MOBILE" : "POPUPS/TID_MUST_COMPLETE_TUTO";
}

}  // namespace menus
