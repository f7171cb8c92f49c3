/*
 * Reaches the playback through a given engine's slot, or directly for the current engine.
 */
#include "fight/links/fight_playback_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

Slot<FightPlaybackLinks>& FightPlaybackSlot(engine::Engine& engine) { return EngineSlot<FightPlaybackLinks>(engine); }

FightPlaybackLinks* CurrentFightPlayback() { return CurrentOf<FightPlaybackLinks>(); }

}  // namespace fight
