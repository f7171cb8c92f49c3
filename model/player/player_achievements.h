// `PlayerAchievements`: the platform achievements and statistics the
// player's account advances as it changes: a statistic by name (the soft
// currency obtained, "RS_OBTAINED") and the account-level and
// skill-collection checks. The shell's achievements manager implements it
// and fills the slot of its engine while it lives; with the slot empty
// nothing is reported.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/slots/slot.h"

namespace engine {
class Engine;
}

namespace Model {

class PlayerData;

class PlayerAchievements {
 public:
  virtual ~PlayerAchievements() = default;

  // Adds `amount` to the statistic named `stat`.
  virtual void ProgressStat(std::string_view stat, int32_t amount) = 0;
  virtual void CheckPlayerLevelAchievements(const PlayerData& player) = 0;
  virtual void CheckSkillCollectionAchievements(const PlayerData& player) = 0;
};

Slot<PlayerAchievements>& PlayerAchievementsSlot(engine::Engine& engine);
// Null when the slot is empty or no engine runs.
PlayerAchievements* CurrentPlayerAchievements();

}  // namespace Model
