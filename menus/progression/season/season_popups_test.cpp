// The end-of-season and Quillmar road popups as the popups manager shows
// them, each on its own with its shipped layout and configuration.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/translation.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menus/progression/season/popup_end_of_season_handler.h"
#include "menus/progression/season/quillmar_road_info_handler.h"
#include "menus/progression/season/season_popup_layouts.h"
#include "menus/testing/journal_texts.h"
#include "menus/testing/popup_fixture.h"
#include "model/player/player_data.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

using C = SeasonPopupControls;

// Each test starts from this fixture with both popups registered. The season end goes through the
// manager's queue, while the Quillmar road popup is started as a task by its own test.
class SeasonPopups : public menus_testing::PopupFixture {
 protected:
  // Both layouts are registered before the base SetUp runs, so they are already known when the
  // fixture starts up.
  void SetUp() override {
    AddPopup(ui::PopupKind::END_SEASON, BuildEndOfSeasonPopupLayout);
    QuillmarRoadInfoServices quillmar;
    quillmar.m_Popups = &Popups();
    // The lambda holds its own copy of the services, because the local variable ends with SetUp
    // while the builder may be called later.
    AddPopup(ui::PopupKind::QUILLMAR_ROAD,
             [quillmar](engine::Object& root) { BuildQuillmarRoadPopupLayout(root, quillmar); }, {.onDemand = true});
    PopupFixture::SetUp();
  }

  // The queue's entry the log-in makes for a season's end.
  void QueueEndOfSeason(const std::string& previousMaximum) {
    // The queued kind is END_OF_SEASON, yet the popup registered above and shown for it is
    // END_SEASON; the first test checks both names in the journal. The entry's text carries the
    // previous maximum as a string, which lets a test pass something that is no number.
    auto entry = std::make_shared<ui::PopupsManager::QueuedPopup>(ui::PopupKind::END_OF_SEASON);
    entry->m_Text = previousMaximum;
    Popups().EnqueuePopup(entry);
    Popups().OpenQueuedPopup(false);
    harness_.Step();
  }
  // A press in the middle of the screen.
  void TapAnywhere() { harness_.Tap({960.0f, 540.0f}); }
};

// Walks through the phases in order: the reached league with 2600 trophies, a tap, the count down
// to 2400, then a close button that is first shown and only later pressable.
TEST_F(SeasonPopups, AQueuedSeasonEndShowsThePreviousMaximumThenCountsToTheReset) {
  driver_.Mark();
  QueueEndOfSeason("2600");
  const std::vector<std::string> opened = menus_testing::JournalTexts(driver_.Lines("ui.popups"));
  // An ASSERT rather than an EXPECT, since the next lines index the first two entries.
  ASSERT_GE(opened.size(), 2u);
  EXPECT_EQ(opened[0], "ui.popups: queue open END_OF_SEASON");
  // Searching backwards from position 0 makes this a prefix check, so whatever the journal adds
  // after the popup's name does not matter.
  EXPECT_EQ(opened[1].rfind("ui.popups: show END_SEASON", 0), 0u) << opened[1];
  // The first phase waits for a tap.
  harness_.Step(30);
  EXPECT_EQ(driver_.Text(C::kTitle), GameUtils::GetTranslation("PROGRESSION/TID_REACHED_LEAGUE"));
  EXPECT_NE(driver_.Text(C::kSubtitle).find("\n2600<sprite name=trophy_icon>"), std::string::npos);
  EXPECT_TRUE(driver_.Shown(C::kClickAnywhere));
  EXPECT_FALSE(driver_.Shown(C::kClose));
  driver_.Snapshot("end_of_season_reached");

  TapAnywhere();
  // Counting, the subtitle carries no league, only the number.
  EXPECT_EQ(driver_.Text(C::kSubtitle).rfind("\n", 0), 0u) << driver_.Text(C::kSubtitle);
  ASSERT_TRUE(Until([&] { return driver_.Shown(C::kClose); }));
  // Shown and interactable are two separate moments. This check must come straight after the wait
  // above, before more frames let the fade finish.
  EXPECT_FALSE(driver_.Interactable(C::kClose)) << "the button waits for the fade";
  EXPECT_EQ(driver_.Text(C::kTitle), GameUtils::GetTranslation("PROGRESSION/TID_NEW_SEASON_BEGINS"));
  ASSERT_TRUE(Until([&] { return driver_.Interactable(C::kClose); }));
  EXPECT_NE(driver_.Text(C::kSubtitle).find("\n2400<sprite name=trophy_icon>"), std::string::npos);
  driver_.Snapshot("end_of_season_new_season");
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kClose));
  EXPECT_FALSE(Popups().IsAnyPopupShown());
}

// Start and target are both 2400, so there is nothing to count. The popup must still reach its
// last phase, with the tap hint and the congratulations gone, and not get stuck on an empty count.
TEST_F(SeasonPopups, ACountFromTheResetValueStillRunsEveryPhase) {
  QueueEndOfSeason("2400");
  TapAnywhere();
  ASSERT_TRUE(Until([&] { return driver_.Shown(C::kClose) && driver_.Interactable(C::kClose); }));
  EXPECT_EQ(driver_.Text(C::kTitle), GameUtils::GetTranslation("PROGRESSION/TID_NEW_SEASON_BEGINS"));
  EXPECT_FALSE(driver_.Shown(C::kClickAnywhere));
  EXPECT_FALSE(driver_.Shown(C::kCongratulations));
}

// The text has two capital letters O in place of zeros. The popup falls back to 2400, the same
// value the count ends on, and journals the problem exactly once.
TEST_F(SeasonPopups, APreviousMaximumThatIsNoNumberCountsAsTheResetValue) {
  QueueEndOfSeason("26OO");
  EXPECT_NE(driver_.Text(C::kSubtitle).find("\n2400<sprite name=trophy_icon>"), std::string::npos)
      << driver_.Text(C::kSubtitle);
  EXPECT_EQ(harness_.GetJournal().Find("ui.popups", "is not a number").size(), 1u);
}

TEST_F(SeasonPopups, TheQuillmarRoadPopupShowsTheCupFromTheTopLeagueOn) {
  struct Case {
    int seasonBest;
    int elo;
    bool cup;
    const char* description;
    // The league text's end: a blank alone for the top league.
    const char* leagueEnd;
  };
  // The sample ladder: the top league from 1200, silver I at 400.
  const Case cases[] = {
      {1200, 1250, true, "PROGRESSION/TID_REACHED_QUILLMAR_CHEST", " "},
      {1199, 450, false, "PROGRESSION/TID_REACHED_SEASON_ARENA", " I"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seasonBest);
    Player().m_StatsSeason.m_PVPMaxTrophies = c.seasonBest;
    Player().m_ELO = c.elo;
    // The task is started but not awaited here; the wait on the next line steps the client until
    // the popup's description is up.
    engine::StartTask(Popups(), Popups().AttemptToShowQuillmarRoadInfo());
    ASSERT_TRUE(Until([&] { return driver_.Shown(C::kDescription); }));
    EXPECT_EQ(driver_.Shown(C::kCup), c.cup);
    EXPECT_EQ(driver_.Shown(C::kSeasonArena), !c.cup);
    EXPECT_EQ(driver_.Text(C::kDescription), GameUtils::GetTranslation(c.description));
    const std::string league = driver_.Text(C::kLeague);
    // Guarantees at least one character before the expected end, so the subtractions in the next
    // lines cannot wrap below zero.
    ASSERT_GT(league.size(), std::string(c.leagueEnd).size() + 1) << league;
    EXPECT_EQ(league.substr(league.size() - std::string(c.leagueEnd).size()), c.leagueEnd) << league;
    // Together with the line above, this pins the end exactly. For " I" the last two characters
    // must be a blank and one I, which rules out a II, and the character before them must not be a
    // second blank.
    EXPECT_NE(league[league.size() - std::string(c.leagueEnd).size() - 1], ' ') << league;
    EXPECT_EQ(driver_.Text(C::kTrophies), std::to_string(c.elo) + "<sprite name=trophy_icon>");
    driver_.Snapshot(c.cup ? "quillmar_road_chest" : "quillmar_road_arena");
    ASSERT_TRUE(driver_.Tap(C::kRoadClose));
    // The popup has to be gone before the next case; otherwise that case's wait would be met at
    // once by the old popup's description.
    ASSERT_TRUE(Until([&] { return !driver_.Shown(C::kDescription); }));
  }
}

}  // namespace
}  // namespace menus
