// The summary tab's layout at the 1920 x 1080 reference: the round line,
// the speed token, both players' headers, three character blocks per side,
// the boss block with its name, and three life icons and a kill counter
// per side. `BuildSummaryBlock` lays out one character block.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

struct RaidWidget;
struct RaidWidgetSeats;

class StatsSummaryHandler;
class TabSummaryHandler;
struct TabSummaryServices;

struct TabSummaryControls {
  static constexpr const char* kRound = "Round";
  static constexpr const char* kSpeedToken = "SpeedToken";
  static constexpr const char* kPlayer1 = "Player1";
  static constexpr const char* kPlayer2 = "Player2";
  static constexpr const char* kAllyBlock = "Ally";
  static constexpr const char* kEnemyTab = "Enemies";
  static constexpr const char* kEnemyBlock = "Enemy";
  static constexpr const char* kBossTab = "Boss";
  static constexpr const char* kBossName = "BossName";
  static constexpr const char* kPlayerLives = "PlayerLives";
  static constexpr const char* kEnemyLives = "EnemyLives";
  static constexpr const char* kPlayerKills = "PlayerKills";
  static constexpr const char* kEnemyKills = "EnemyKills";
  static constexpr const char* kSkill = "Skill";
  static constexpr const char* kItemPvp = "ItemPvp";
  static constexpr const char* kItemPve = "ItemPve";
  static constexpr const char* kHealth = "Health";
  static constexpr const char* kShield = "Shield";
};

inline constexpr int kSummaryBlocksPerSide = 3;
inline constexpr int kSummarySkillSlots = 5;
inline constexpr int kSummaryPveItems = 3;
inline constexpr int kSummaryPerkSlots = 3;

inline constexpr engine::Vec2 kSummaryTabSize{1200.0f, 700.0f};

// Fills the tab's handler, handed `services`, on `tab` (a panel of the
// tab's size).
TabSummaryHandler& BuildSummaryTab(engine::Object& tab, const TabSummaryServices& services);
// The whole tab on `tab`: its size, its own canvas above the board, the
// background and the title, and the handler with its blocks.
TabSummaryHandler& FillSummaryTab(engine::Object& tab, const TabSummaryServices& services);
// One block, its parts handed theirs of `services`.
StatsSummaryHandler& BuildSummaryBlock(engine::Object& parent, const char* id, float x, float y,
                                       const TabSummaryServices& services);
// The same two with the services the fight widgets' registration finds,
// for the builders that hand none yet.
TabSummaryHandler& BuildSummaryTab(engine::Object& tab);
TabSummaryHandler& FillSummaryTab(engine::Object& tab);
// The tab's part of the seats the fight widgets' registration found.
TabSummaryServices SummaryTabServicesOf(const RaidWidgetSeats& seats);

// The summary tab, which the screen's own code places.
RaidWidget SummaryTabWidget(const RaidWidgetSeats& seats);

}  // namespace fight
