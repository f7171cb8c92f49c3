/*
 * Finds the current engine's net slots, or null when there is none.
 */
#include "net/slots/net_slots.h"

#include "engine/core/engine.h"

namespace net {

NetSlots* CurrentNetSlots() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<NetSlots>() : nullptr;
}

}  // namespace net
