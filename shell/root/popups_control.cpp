/*
 * Reads core's popups slot and casts it to the shell's wider interface.
 */
#include "shell/root/popups_control.h"

#include "core/slots/manager_slots.h"

namespace shell {

PopupsControl* CurrentPopups(engine::Engine& engine) {
  return dynamic_cast<PopupsControl*>(SlotsOf(engine).popups.Get());
}

}  // namespace shell
