/*
 * Hangs the slot of the hand's play on the engine as a facility and reads it for the current
 * engine.
 */
#include "fight/cards/hand_play_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct HandPlaySeat {
  explicit HandPlaySeat(engine::Engine& /*engine*/) {}
  Slot<HandPlayLinks> slot;
};

}  // namespace

Slot<HandPlayLinks>& HandPlaySlot(engine::Engine& engine) { return engine.Facility<HandPlaySeat>().slot; }

// Callers must test for null: there may be no engine, or no fight in it.
HandPlayLinks* CurrentHandPlay() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? HandPlaySlot(*engine).Get() : nullptr;
}

}  // namespace fight
