/*
 * Hangs the controller slot on the engine as a facility, so the lookup without arguments has to go
 * through the current engine first.
 */
#include "fight/cards/fight_controller_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct FightControllerSeat {
  explicit FightControllerSeat(engine::Engine& /*engine*/) {}
  Slot<FightControllerLinks> slot;
};

}  // namespace

Slot<FightControllerLinks>& FightControllerSlot(engine::Engine& engine) {
  return engine.Facility<FightControllerSeat>().slot;
}

// Null without a current engine as well as with an empty slot.
FightControllerLinks* CurrentFightController() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? FightControllerSlot(*engine).Get() : nullptr;
}

}  // namespace fight
