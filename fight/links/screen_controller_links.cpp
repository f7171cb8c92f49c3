/*
 * Ties the screen's view of the controller to the given engine's slot.
 */
#include "fight/links/screen_controller_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<ScreenControllerLinks>& ScreenControllerSlot(engine::Engine& engine) {
  return EngineSlot<ScreenControllerLinks>(engine);
}

}  // namespace fight
