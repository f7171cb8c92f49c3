/*
 * Finds the given engine's slot for the hand-play links.
 */
#include "fight/links/hand_play_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<HandPlayLinks>& HandPlaySlot(engine::Engine& engine) { return EngineSlot<HandPlayLinks>(engine); }

}  // namespace fight
