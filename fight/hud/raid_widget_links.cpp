/*
 * Gives widgets the links slot that belongs to their engine.
 */
#include "fight/hud/raid_widget_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<RaidWidgetLinks>& RaidWidgetSlot(engine::Engine& engine) { return EngineSlot<RaidWidgetLinks>(engine); }

}  // namespace fight
