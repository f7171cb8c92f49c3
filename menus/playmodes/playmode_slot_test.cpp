// The play-mode tiles: the countdown text, the raid tile's ticket marks and
// which tiles a click reaches during the menus tutorial.
#include "menus/playmodes/playmode_slot.h"

#include <string>

#include <gtest/gtest.h>

#include "core/text/translation.h"
#include "core/time/server_now.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "fight/modes/popup_event_info_handler.h"
#include "menus/home/home_handler.h"
#include "menus/home/home_layout.h"
#include "menus/playmodes/end_event_time.h"
#include "menus/playmodes/play_mode_handler.h"
#include "menus/playmodes/playmode_slot_layout.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

// Milliseconds, as GetEndEventTime takes them.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

TEST(EndEventTime, ShowsTheLargerPartsOnceTheyCountAndOneMinuteAtLeast) {
  struct Case {
    std::int64_t remaining;
    const char* text;
  };
  // Zero and a time already past both read "1m", and smaller parts stay as "0h" or "0m" once a
  // larger one shows. The last case drops its 59 spare seconds and still reads 3 minutes.
  for (const Case& c : {Case{42 * kSecond, "1m"}, Case{59 * kSecond, "1m"}, Case{0, "1m"}, Case{-kHour, "1m"},
                        Case{12 * kMinute, "12m "}, Case{5 * kHour, "5h 0m "}, Case{kDay, "1d 0h 0m "},
                        Case{2 * kDay + 5 * kHour + 3 * kMinute + 59 * kSecond, "2d 5h 3m "}}) {
    SCOPED_TRACE(c.remaining);
    EXPECT_EQ(GetEndEventTime(c.remaining), c.text);
  }
}

// Gives the tests the running shell's picker, whose tile services they reuse for tiles they build
// themselves.
class ModeTiles : public menus_testing::MenusShellFixture {
 protected:
  // Goes from the shell through its home manager to the picker, so the menus must have been
  // started first.
  PlayModeHandler& Picker() {
    return engine::testing::The(engine::testing::The(Shell().m_HomeManager.Get()).m_PlayModes.Get());
  }
  // Adds up each mark's own active flag as 0 or 1.
  int MarksShown(const PlaymodeSlot& slot) {
    int shown = 0;
    for (const engine::Ref<engine::Object>& mark : slot.m_Tickets)
      shown += engine::testing::The(mark.Get()).ActiveSelf();
    return shown;
  }
};

TEST_F(ModeTiles, TheRaidTileMarksEachTicketThePlayerLacks) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  struct Case {
    int tickets;
    int marks;
  };
  engine::Object& parent = harness_->CreateObject("Tiles");
  int made = 0;
  // The values 9 and -2 lie outside the range and must act as 7 and 0, giving 7 - 7 = 0 and 7 - 0
  // = 7 marks.
  for (const Case& c : {Case{6, 1}, Case{7, 0}, Case{0, 7}, Case{9, 0}, Case{-2, 7}}) {
    SCOPED_TRACE(c.tickets);
    // Set before Setup, which is where the tile reads the tickets.
    GameUtils::GetPlayerData()->m_RaidTickets = c.tickets;
    // Each case gets a new tile, since marks shown for one case would still be on in the next; the
    // counter keeps the ids distinct.
    PlaymodeSlot& slot = BuildPlaymodeSlot(parent, "Raid" + std::to_string(made++), PlayMode::RAIDS, "", {}, {200, 200},
                                           Picker().m_Slots);
    slot.Setup();
    EXPECT_EQ(MarksShown(slot), c.marks);
  }
}

TEST_F(ModeTiles, TheRaidCountdownReadsEndsInAndTheTimeToMonday) {
  // 59 seconds before Monday 2026-01-05 00:00 UTC.
  harness_.SetUtcNow(1767571200000 - 59 * kSecond);
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  // OnUpdate writes the countdown, so the engine has to step before the text is read.
  harness_.Step();
  // 59 seconds hold no whole minute, so the countdown falls back to "1m".
  EXPECT_EQ(driver_.Text("PlayModes/Raids/TimeLeft/Text"), GameUtils::GetTranslation("MISC/TID_ENDS_IN") + ": 1m");
}

// The raid tile is tapped with the tutorial on and again with it off, so the second tap shows that
// the tutorial, not the tile, stopped the first.
TEST_F(ModeTiles, DuringTheMenusTutorialOnlyTheArenaTileReacts) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  engine::testing::The(Shell().m_TutorialManager).m_TutorialStage = 1;
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap("PlayModes/Raids"));
  harness_.Step(3);
  // Click returns before its tracking call when the tutorial refuses the tile, so the lack of a
  // line proves the early return.
  EXPECT_TRUE(driver_.Lines("tracking").empty());
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
  ASSERT_TRUE(driver_.Tap("PlayModes/Arena"));
  // Click has no branch for the arena, so the tracking line is the sign that the tap passed the
  // check.
  EXPECT_EQ(driver_.Lines("tracking").size(), 1u);
  engine::testing::The(Shell().m_TutorialManager).m_TutorialStage = 0;
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap("PlayModes/Raids"));
  // The section changes through a task, so the test waits for it instead of checking right after
  // the tap.
  EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::RAID_ENTRY; }));
}

// Follows the button from the tile to the popup: a tournament yet to start makes SetTournamentSlot
// show the button, and the tap ends in ShowPopupEventInfo.
TEST_F(ModeTiles, TheInformationButtonShowsTheCurrentTournament) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  auto tournament = std::make_shared<Model::Tournament>();
  tournament->m_Id = "tournament_01";
  // Not started yet: the tile shows its information button.
  tournament->m_StartDate = ServerNowMs(harness_.GetEngine()) + kHour;
  tournament->m_EndDate = ServerNowMs(harness_.GetEngine()) + 2 * kHour;
  tournament->m_Information = Model::Tournament::TournamentInformation{"Frost Cup", "Fixed level 10", "Win to climb."};
  // Must be in place before Setup, which decides from the current tournament whether the button
  // shows.
  net::CurrentServerDataManager()->m_CurrentTournament = tournament;
  // Above the menus, so that the tap reaches the tile.
  engine::Object& canvas = harness_->CreateObject("Tiles");
  canvas.Add<engine::Canvas>().SetSortingOrder(100);
  PlaymodeSlot& slot =
      BuildPlaymodeSlot(canvas, "Cup", PlayMode::EVENT, "MAIN_MENU/TID_EVENT", {}, {200, 200}, Picker().m_Slots);
  slot.Setup();
  harness_.Step();
  // The path joins the tile's id and the button's control name: "Cup/Info".
  ASSERT_TRUE(driver_.Tap("Cup/" + std::string(PlaymodeSlotControls::kInfo)));
  harness_.Step(2);
  EXPECT_TRUE(
      engine::testing::The(ui::PopupsManager::Find(harness_.GetEngine())).IsPopupShown(ui::PopupKind::EVENT_INFO));
  EXPECT_EQ(driver_.Text(fight::EventInfoControls::kName), "Frost Cup");
  EXPECT_EQ(driver_.Text(fight::EventInfoControls::kDescription), "Win to climb.");
}

}  // namespace
}  // namespace menus
