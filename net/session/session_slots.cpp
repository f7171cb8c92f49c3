#include "net/session/session_slots.h"

#include "engine/core/engine.h"

namespace net {

namespace {

// A facility is made from its engine.
struct SessionSlotsFacility {
  explicit SessionSlotsFacility(engine::Engine& /*engine*/) {}
  SessionSlots slots;
};

}  // namespace

SessionSlots& SessionSlotsOf(engine::Engine& engine) { return engine.Facility<SessionSlotsFacility>().slots; }

SessionSlots* CurrentSessionSlots() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &SessionSlotsOf(*engine) : nullptr;
}

}  // namespace net
