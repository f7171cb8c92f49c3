/*
 * Reaches the shell's seat through `EngineSlot`, and picks by platform a lock text's id, not the
 * text itself.
 */
#include "menus/links/menus_shell_links.h"

#include "core/slots/engine_slot.h"
#include "core/utils/manager_access.h"

namespace menus {

Slot<MenusShellLinks>& MenusShellSlot(engine::Engine& engine) { return EngineSlot<MenusShellLinks>(engine); }

std::string TutorialLockTextId() {
  return GameUtils::IsMobile() ? "POPUPS/TID_MUST_COMPLETE_TUTO_MOBILE" : "POPUPS/TID_MUST_COMPLETE_TUTO";
}

}  // namespace menus
