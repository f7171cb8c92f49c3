// `AchievementsManager`: the game's one entry point to the platform's
// achievements and statistics. Reports go to the provider (none before
// set-up, so they are dropped); the manager runs the account-level, skill
// collection and log-in checks itself. Every report it passes on is
// journalled on channel "achievements".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/manager.h"
#include "shell/achievements/achievements_provider.h"
#include "sim/records/enums.h"

namespace shell {

// What the checks read of the signed-in player.
struct AchievementsPlayer {
  struct OwnedSkill {
    std::string definitionId;
    std::string heroId;
    Raid::RarityType rarity = Raid::RarityType::COMMON;
    int level = 1;
  };

  int level = 0;
  bool tutorialCompleted = false;
  // Owns a hero variant other than its hero's default one.
  bool ownsSkin = false;
  std::vector<OwnedSkill> skills;
};

class AchievementsManager : public Manager {
 public:
  static constexpr const char* kTrackingName = "19_AchievementsManager";
  static constexpr int kSkillsPerHeroAchievement = 15;

  std::unique_ptr<IAchievementsProvider> m_Provider;

  engine::Task Setup() override;

  void EarnAchievement(AchievementId id);
  void ProgressStat(AchievementStat stat, int amount, bool total);
  void SetStatIfValueIsHigher(AchievementStat stat, int value);
  // An id outside the hero table reports nothing.
  void IncreaseKillCountOfHero(std::string_view heroId, int kills);

  void CheckPlayerLevelAchievements(const AchievementsPlayer& player);
  void CheckSkillCollectionAchievements(const AchievementsPlayer& player);
  void CheckOnLoginAchievements(const AchievementsPlayer& player);
};

}  // namespace shell
