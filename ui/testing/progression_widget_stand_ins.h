// Test stand-ins for the progression screens' widgets that other screens
// place (the league banner and the win-streak badge): each call is kept.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/progress/progression_widgets.h"

namespace ui_testing {

class StandInWinDefeatWings : public ui::WinDefeatWings {
 public:
  struct Call {
    LeagueAssetsConfigurator::LeagueSprites league;
    bool hasDivision = false;
    std::string division;
    bool cup = false;
  };
  std::vector<Call> calls;

  void SetUp(const LeagueAssetsConfigurator::LeagueSprites& league, const std::string* division, bool cup) override {
    calls.push_back({league, division != nullptr, division != nullptr ? *division : std::string(), cup});
  }
};

class StandInWinStreak : public ui::WinStreak {
 public:
  std::vector<std::pair<Raid::SimulationType, bool>> calls;
  std::vector<std::pair<Raid::SimulationType, bool>> currentCalls;
  int sequencesPlayed = 0;
  void SetupMaxWinStreak(Raid::SimulationType mode, bool flag) override { calls.emplace_back(mode, flag); }
  void SetupCurrentWinStreak(Raid::SimulationType mode, bool forceShow) override {
    currentCalls.emplace_back(mode, forceShow);
  }
  void PlaySequence() override { ++sequencesPlayed; }
};

}  // namespace ui_testing
