/*
 * Gives each caller the engine's slot for the fight controller.
 */
#include "shell/scenes/gameplay_logic.h"

#include "core/slots/engine_slot.h"

namespace shell {

Slot<GameplayLogic>& GameplayLogicSlot(engine::Engine& engine) { return EngineSlot<GameplayLogic>(engine); }

}  // namespace shell
