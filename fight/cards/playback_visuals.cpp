/*
 * Asks the engine's playback slot whether the fight runs without visuals; an empty slot counts as
 * visuals on.
 */
#include "fight/cards/playback_visuals.h"

#include "core/slots/fight_playback.h"
#include "core/slots/manager_slots.h"

namespace fight {

bool PlaybackHasNoVisuals(engine::Engine& engine) {
  const FightPlayback* playback = SlotsOf(engine).fightPlayback.Get();
  return playback != nullptr && playback->IsNoVisuals();
}

}  // namespace fight
