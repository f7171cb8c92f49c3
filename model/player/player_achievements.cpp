/*
 * Resolves the achievements slot of a given engine, or the implementation now current, through the
 * shared slot templates.
 */
#include "model/player/player_achievements.h"

#include "core/slots/engine_slot.h"

namespace Model {

Slot<PlayerAchievements>& PlayerAchievementsSlot(engine::Engine& engine) {
  return EngineSlot<PlayerAchievements>(engine);
}

PlayerAchievements* CurrentPlayerAchievements() { return CurrentOf<PlayerAchievements>(); }

}  // namespace Model
