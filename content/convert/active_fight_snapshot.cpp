/*
 * Gives each engine its own slot through the shared EngineSlot template.
 */
#include "content/convert/active_fight_snapshot.h"

#include "core/slots/engine_slot.h"

Slot<ActiveFightSnapshot>& ActiveFightSnapshotSlot(engine::Engine& engine) {
  return EngineSlot<ActiveFightSnapshot>(engine);
}
