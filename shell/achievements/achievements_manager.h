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
#include "model/player/player_achievements.h"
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

// What the checks read of a player's account: its level, tutorial, and each
// owned skill with its hero and rarity from the definitions (a skill whose
// definition is unknown counts with neither).
AchievementsPlayer AchievementsPlayerOf(const Model::PlayerData& player);

// It fills the account's achievements slot while it lives, so what the
// player's account advances reaches the provider.
class AchievementsManager : public Manager, public Model::PlayerAchievements {
 public:
  static constexpr const char* kTrackingName = "19_AchievementsManager";
  static constexpr int kSkillsPerHeroAchievement = 15;

  std::unique_ptr<IAchievementsProvider> m_Provider;

  void OnCreate() override;
  void OnDestroyed() override;
  engine::Task Setup() override;

  void EarnAchievement(AchievementId id);
  void ProgressStat(AchievementStat stat, int amount, bool total);
  void SetStatIfValueIsHigher(AchievementStat stat, int value);
  // An id outside the hero table reports nothing.
  void IncreaseKillCountOfHero(std::string_view heroId, int kills);

  void CheckPlayerLevelAchievements(const AchievementsPlayer& player);
  void CheckSkillCollectionAchievements(const AchievementsPlayer& player);
  void CheckOnLoginAchievements(const AchievementsPlayer& player);

  // The account's slot: a statistic by name (an unknown name reports
  // nothing), the checks over the account as AchievementsPlayerOf reads it.
  void ProgressStat(std::string_view stat, int32_t amount) override;
  void CheckPlayerLevelAchievements(const Model::PlayerData& player) override;
  void CheckSkillCollectionAchievements(const Model::PlayerData& player) override;
  // By name, as the session reports it; an unknown name reports nothing.
  void EarnAchievement(std::string_view id);
};

}  // namespace shell
