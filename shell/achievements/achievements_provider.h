// `IAchievementsProvider`: a platform's achievements and statistics service
// as the game reports to it. `NullAchievementsProvider`, the provider of
// this build, drops every report.
#pragma once

#include "engine/core/task.h"
#include "shell/achievements/achievement_ids.h"

namespace shell {

class IAchievementsProvider {
 public:
  virtual ~IAchievementsProvider() = default;

  virtual engine::Task Initialize() = 0;
  virtual void UnlockAchievement(AchievementId id) = 0;
  // `total`: the amount is the player's current total, not an increment.
  virtual void ProgressStat(AchievementStat stat, int amount, bool total) = 0;
  virtual void SetStatIfHigher(AchievementStat stat, int value) = 0;
};

class NullAchievementsProvider : public IAchievementsProvider {
 public:
  engine::Task Initialize() override;
  void UnlockAchievement(AchievementId) override {}
  void ProgressStat(AchievementStat, int, bool) override {}
  void SetStatIfHigher(AchievementStat, int) override {}
};

}  // namespace shell
