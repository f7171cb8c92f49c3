/*
 * Hangs the playback slot on the engine as a facility and answers the current engine's entry in
 * it.
 */
#include "fight/cards/fight_playback_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct FightPlaybackSeat {
  explicit FightPlaybackSeat(engine::Engine& /*engine*/) {}
  Slot<FightPlaybackLinks> slot;
};

}  // namespace

Slot<FightPlaybackLinks>& FightPlaybackSlot(engine::Engine& engine) {
  return engine.Facility<FightPlaybackSeat>().slot;
}

// The engine is tested first, since the slot can only be reached through one.
FightPlaybackLinks* CurrentFightPlayback() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? FightPlaybackSlot(*engine).Get() : nullptr;
}

}  // namespace fight
