// The templates of the progression widgets that the end-of-match and raid
// entry popups make at their addresses: the trophy bar, the league medal
// and the win-streak badge.
#pragma once

namespace engine {
class Engine;
}

namespace menus {

struct TrophiesProgressBarServices;

struct EndMatchWidgetControls {
  static constexpr const char* kBarView = "BarView";
  static constexpr const char* kFill = "Fill";
  static constexpr const char* kText = "Text";
  static constexpr const char* kChestView = "ChestView";
  static constexpr const char* kChestImage = "ChestImage";
  static constexpr const char* kChestElo = "ChestElo";
  static constexpr const char* kMedalBase = "Base";
  static constexpr const char* kMedalRing = "Ring";
  static constexpr const char* kMedalRank = "Rank";
};

void RegisterEndMatchWidgetTemplates(engine::Engine& engine, const TrophiesProgressBarServices& trophyBar);

}  // namespace menus
