/*
 * Keeps the shell's slot as a facility of the engine and reads it through the current engine,
 * giving null when there is no current engine or the slot is empty.
 */
#include "menus/playmodes/menus_shell_links.h"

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

}  // namespace menus
