// The raid HUD's layout at the 1920 x 1080 reference: the local player's
// name and avatar top left, the opponent's info (name, ELO, avatar) or the
// raid's name top right, three character HUDs per side and the boss HUD,
// the lives and kill counters with their highlights, and the skull summary
// in the middle.
#pragma once

#include "engine/core/object.h"

namespace fight {

class GameplayHUDManager;
struct GameplayHUDServices;

struct HudControls {
  static constexpr const char* kRoot = "RaidHUD";
  static constexpr const char* kPlayerName = "PlayerName";
  static constexpr const char* kPlayerAvatar = "PlayerAvatar";
  static constexpr const char* kEnemyInfo = "EnemyInfo";
  static constexpr const char* kEnemyName = "EnemyName";
  static constexpr const char* kEnemyElo = "EnemyElo";
  static constexpr const char* kEnemyAvatar = "EnemyAvatar";
  static constexpr const char* kRaidName = "RaidName";
  static constexpr const char* kEnemyHud = "EnemyHUD";
  static constexpr const char* kPlayerHud = "PlayerHUD";        // followed by its slot from 0
  static constexpr const char* kEnemyHudSlot = "EnemyHUDSlot";  // likewise
  static constexpr const char* kBossHud = "BossHUD";
  static constexpr const char* kHudName = "Name";
  static constexpr const char* kHudItems = "Items";
  static constexpr const char* kHeroOverview = "HeroOverview";
  static constexpr const char* kRaidHeroOverview = "RaidHeroOverview";
  static constexpr const char* kRaidEnemyOverview = "RaidEnemyOverview";
  static constexpr const char* kPlayerLives = "PlayerLives";
  static constexpr const char* kEnemyLives = "EnemyLives";
  static constexpr const char* kLivesCount = "Count";
  static constexpr const char* kKills = "Kills";
  static constexpr const char* kPlayerKills = "PlayerKills";
  static constexpr const char* kEnemyKills = "EnemyKills";
  static constexpr const char* kKillCount = "Count";
  static constexpr const char* kHighlight = "Highlight";
  static constexpr const char* kSummary = "SkullSummary";
  static constexpr const char* kSummaryBackground = "SkullSummaryBackground";
  static constexpr const char* kPlayerSkull = "PlayerSkull";  // followed by its index from 0
  static constexpr const char* kEnemySkull = "EnemySkull";    // likewise
};

GameplayHUDManager& BuildGameplayHudLayout(engine::Object& parent, const GameplayHUDServices& services);

}  // namespace fight
