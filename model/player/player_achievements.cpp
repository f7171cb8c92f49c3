#include "model/player/player_achievements.h"

#include "engine/core/engine.h"

namespace Model {
namespace {

struct PlayerAchievementsSeat {
  explicit PlayerAchievementsSeat(engine::Engine& /*engine*/) {}
  Slot<PlayerAchievements> slot;
};

}  // namespace

Slot<PlayerAchievements>& PlayerAchievementsSlot(engine::Engine& engine) {
  return engine.Facility<PlayerAchievementsSeat>().slot;
}

PlayerAchievements* CurrentPlayerAchievements() {
  engine::Engine* current = engine::Engine::Current();
  return current != nullptr ? PlayerAchievementsSlot(*current).Get() : nullptr;
}

}  // namespace Model
