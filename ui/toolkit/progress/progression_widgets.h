// The progression screens' widgets that other screens place in their own
// layouts: the league banner with its wings (`WinDefeatWingsHandler`) and
// the win-streak badge (`WinStreakHandler`). The progression screens of
// the menus implement them; a screen below holds them in a `Slot`.
#pragma once

#include <string>

#include "content/presentation/league_assets_configurator.h"
#include "sim/records/enums.h"

namespace ui {

class WinDefeatWings {
 public:
  virtual ~WinDefeatWings() = default;
  // Sets the wings from the league's pictures, the trophy to its cup
  // (`cup`) or its ring, and shows the division picture only when one is
  // given.
  virtual void SetUp(const LeagueAssetsConfigurator::LeagueSprites& league, const std::string* division, bool cup) = 0;
};

class WinStreak {
 public:
  virtual ~WinStreak() = default;
  // Shows the player's maximum win streak of the game mode.
  virtual void SetupMaxWinStreak(Raid::SimulationType mode, bool flag) = 0;
  // Shows the player's current win streak; `forceShow` shows a streak of 0.
  virtual void SetupCurrentWinStreak(Raid::SimulationType mode, bool forceShow) = 0;
  // Plays the badge's show animation when it has one.
  virtual void PlaySequence() = 0;
};

}  // namespace ui
