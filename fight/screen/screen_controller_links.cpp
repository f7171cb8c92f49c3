/*
 * Keeps the controller's slot inside an engine facility, so a lookup goes through the current
 * engine and gives null when there is no engine or the slot is empty.
 */
#include "fight/screen/screen_controller_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct ScreenControllerSeat {
  explicit ScreenControllerSeat(engine::Engine& /*engine*/) {}
  Slot<ScreenControllerLinks> slot;
};

}  // namespace

Slot<ScreenControllerLinks>& ScreenControllerSlot(engine::Engine& engine) {
  return engine.Facility<ScreenControllerSeat>().slot;
}

ScreenControllerLinks* CurrentScreenController() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? ScreenControllerSlot(*engine).Get() : nullptr;
}

}  // namespace fight
