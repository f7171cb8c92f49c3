/*
 * Reaches the fight controller through a given engine's slot, or directly for the current engine.
 */
#include "fight/links/fight_controller_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<FightControllerLinks>& FightControllerSlot(engine::Engine& engine) {
  return EngineSlot<FightControllerLinks>(engine);
}

FightControllerLinks* CurrentFightController() { return CurrentOf<FightControllerLinks>(); }

}  // namespace fight
