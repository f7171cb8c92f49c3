// What the end-of-match popups reach of the progression widgets the menus
// layer builds: a quest row, the trophy progress bar, the league medal and
// the win-streak badge (a `ui::WinStreak`).
// Each is made from the template registered at its address; without one the
// popup leaves its block hidden.
#pragma once

#include "content/presentation/league_assets_configurator.h"
#include "engine/core/task.h"
#include "sim/records/enums.h"

class QuestDef;

namespace ui {
class ImageProgressBarHandler;
}

namespace fight {

struct EndMatchTemplates {
  static constexpr const char* kQuestRow = "EndMatch/QuestRow";
  static constexpr const char* kTrophyBar = "EndMatch/TrophyBar";
  static constexpr const char* kLeagueMedal = "EndMatch/LeagueMedal";
  static constexpr const char* kWinStreak = "EndMatch/WinStreak";
};

class EndMatchQuestRow {
 public:
  virtual ~EndMatchQuestRow() = default;
  virtual void SetupEndMatchQuest(const QuestDef& quest, int progress) = 0;
  // The row's progress bar; null when it has none.
  virtual ui::ImageProgressBarHandler* ProgressBar() = 0;

 protected:
  EndMatchQuestRow() = default;
  EndMatchQuestRow(const EndMatchQuestRow&) = default;
  EndMatchQuestRow& operator=(const EndMatchQuestRow&) = default;
};

class TrophyBarView {
 public:
  virtual ~TrophyBarView() = default;
  // Fills the bar up to the rewards of the arena.
  virtual engine::Task InitializeBar(int arena) = 0;
  // The Quillmar chest's interval in place of the next arena's rewards.
  virtual void GetQuillmarChestELO(bool flag) = 0;

 protected:
  TrophyBarView() = default;
  TrophyBarView(const TrophyBarView&) = default;
  TrophyBarView& operator=(const TrophyBarView&) = default;
};

class LeagueMedalView {
 public:
  virtual ~LeagueMedalView() = default;
  virtual void SetUp(const LeagueAssetsConfigurator* configurator, Raid::League league, Raid::Division division) = 0;

 protected:
  LeagueMedalView() = default;
  LeagueMedalView(const LeagueMedalView&) = default;
  LeagueMedalView& operator=(const LeagueMedalView&) = default;
};

}  // namespace fight
