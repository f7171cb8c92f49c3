// End-of-match widgets for the fight's tests: a quest row (with a progress
// bar) that records "quest <id> <progress>", a trophy bar that records
// "bar <arena>" and "quillmar", a league medal that records
// "medal <league> <division>", a win-streak badge that keeps its calls as
// the lower layers' stand-in does, and the templates that make them,
// registered at the end-of-match templates' addresses.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "fight/modes/end_match_widgets.h"
#include "ui/testing/progression_widget_stand_ins.h"

namespace engine {
class Engine;
}

namespace fight_testing {

class RecordingQuestRow : public engine::Component, public fight::EndMatchQuestRow {
 public:
  RecordingQuestRow() = default;
  RecordingQuestRow(const RecordingQuestRow&) = default;

  std::vector<std::string> calls;

  void SetupEndMatchQuest(const QuestDef& quest, int progress) override;
  ui::ImageProgressBarHandler* ProgressBar() override;
};

class RecordingTrophyBar : public engine::Component, public fight::TrophyBarView {
 public:
  RecordingTrophyBar() = default;
  RecordingTrophyBar(const RecordingTrophyBar&) = default;

  std::vector<std::string> calls;

  engine::Task InitializeBar(int arena) override;
  void GetQuillmarChestELO(bool flag) override;
};

class RecordingLeagueMedal : public engine::Component, public fight::LeagueMedalView {
 public:
  RecordingLeagueMedal() = default;
  RecordingLeagueMedal(const RecordingLeagueMedal&) = default;

  std::vector<std::string> calls;

  void SetUp(const LeagueAssetsConfigurator* configurator, Raid::League league, Raid::Division division) override;
};

class RecordingWinStreak : public engine::Component, public ui_testing::StandInWinStreak {
 public:
  RecordingWinStreak() = default;
  RecordingWinStreak(const RecordingWinStreak&) = default;
};

void RegisterRecordingEndMatchTemplates(engine::Engine& engine);

}  // namespace fight_testing
