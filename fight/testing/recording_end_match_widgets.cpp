/*
 * Records the calls the end-of-match code makes on its widgets as short strings, and registers
 * templates that build these widgets under the addresses that code asks for. Each widget made from
 * a template has its own `calls` list, so a test reads it from the instance.
 */
#include "fight/testing/recording_end_match_widgets.h"

#include <string>

#include "content/defs/quest_def.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace fight_testing {

// Progress 3 of 10 on a quest "q1" records "quest q1 3" and shows "q1  3 / 10" in the row's label.
void RecordingQuestRow::SetupEndMatchQuest(const QuestDef& quest, int progress) {
  calls.push_back("quest " + quest.m_Id + " " + std::to_string(progress));
  // What the row was given, readable in a picture.
  ui::kit::SetText(GetObject().GetInChildren<engine::Label>(true),
                   quest.m_Id + "  " + std::to_string(progress) + " / " + std::to_string(quest.m_Amount));
}

// Finds the bar on the row's own object, where the quest row template puts it.
ui::ImageProgressBarHandler* RecordingQuestRow::ProgressBar() { return GetObject().Get<ui::ImageProgressBarHandler>(); }

// Nothing is awaited, so the task finishes in the same run that records the line.
engine::Task RecordingTrophyBar::InitializeBar(int arena) {
  calls.push_back("bar " + std::to_string(arena));
  co_return;
}

void RecordingTrophyBar::GetQuillmarChestELO(bool /*flag*/) { calls.emplace_back("quillmar"); }

// The league and division are written as their enum numbers, so expected strings depend on the
// order of the enumerators.
void RecordingLeagueMedal::SetUp(const LeagueAssetsConfigurator* /*configurator*/, Raid::League league,
                                 Raid::Division division) {
  calls.push_back("medal " + std::to_string(static_cast<int>(league)) + " " +
                  std::to_string(static_cast<int>(division)));
}

// Has to run before an end-of-match widget is made from these addresses. Each builder gives the
// root a fixed size and then adds the recorder, so layouts have real dimensions to work with.
void RegisterRecordingEndMatchTemplates(engine::Engine& engine) {
  engine::Assets& assets = engine.Facility<engine::Assets>();
  assets.RegisterTemplate(fight::EndMatchTemplates::kQuestRow, {}, [](engine::Object& root) {
    root.Add<engine::RectNode>().SetSizeDelta({640.0f, 100.0f});
    root.Add<RecordingQuestRow>();
    root.Add<ui::ImageProgressBarHandler>();
    // The label starts empty; SetupEndMatchQuest looks it up below the row and fills it.
    ui::kit::Label(root, "Text", "", {0.0f, 0.0f}, {620.0f, 90.0f});
  });
  assets.RegisterTemplate(fight::EndMatchTemplates::kTrophyBar, {}, [](engine::Object& root) {
    root.Add<engine::RectNode>().SetSizeDelta({560.0f, 40.0f});
    root.Add<RecordingTrophyBar>();
  });
  assets.RegisterTemplate(fight::EndMatchTemplates::kLeagueMedal, {}, [](engine::Object& root) {
    root.Add<engine::RectNode>().SetSizeDelta({90.0f, 90.0f});
    root.Add<RecordingLeagueMedal>();
  });
  assets.RegisterTemplate(fight::EndMatchTemplates::kWinStreak, {}, [](engine::Object& root) {
    root.Add<engine::RectNode>().SetSizeDelta({340.0f, 66.0f});
    root.Add<RecordingWinStreak>();
  });
}

}  // namespace fight_testing
