/*
 * Hands out the engine's slot through which tooltips reach the fight.
 */
#include "ui/tooltips/fight_views.h"

#include "core/slots/engine_slot.h"

namespace ui {

Slot<GameManagerView>& GameManagerSlot(engine::Engine& engine) { return EngineSlot<GameManagerView>(engine); }

}  // namespace ui
