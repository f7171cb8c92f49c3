// The menus' RAID_ENTRY section in the client's own menus: the raid tile
// opens the weekly raid's entry screen, its first-visit overlay takes the
// first back, and its fight button leads to the team selection for the raid
// and back again.
#include "menus/frame/raid_entry_section.h"

#include <string>

#include <gtest/gtest.h>

#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "fight/modes/popup_raid_entry_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

class RaidEntrySectionTest : public menus_testing::MenusShellFixture {
 protected:
  // On the menus with `tickets` raid tickets, the raid entry opened from
  // its tile on the home screen.
  void OpenFromTheTile(int tickets, bool firstVisit) {
    nlohmann::json player = Completed();
    player["m_RaidTickets"] = tickets;
    player["m_RaidProgress"] = {{"m_Stage", 13}, {"m_Score", 640}, {"m_Gold", 35}};
    if (!firstVisit) {
      player["m_AccountFlags"] = player["m_AccountFlags"].get<int>() | Model::Mask(Model::AccountFlag::RAIDS);
    }
    ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap("PlayModes/Raids"));
    ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::RAID_ENTRY; }));
    harness_.Step();
  }
  std::string T(const char* id) { return GameUtils::GetTranslation(id); }
};

TEST_F(RaidEntrySectionTest, TheRaidTileOpensTheEntryScreenSetUpForThePlayersRun) {
  ASSERT_NO_FATAL_FAILURE(OpenFromTheTile(3, false));
  driver_.Snapshot("raid_entry_section");
  EXPECT_EQ(driver_.Text(fight::RaidEntryControls::kStage), T("GAMEPLAY/TID_TEXT_STAGE") + " 14");
  EXPECT_EQ(driver_.Text(fight::RaidEntryControls::kAreas), T("RAIDS/TID_AREAS") + " 2/7");
  EXPECT_EQ(driver_.Text(fight::RaidEntryControls::kTickets),
            T("GAMEPLAY/TID_BUTTON_PASSES") + ": 3/7 <sprite name=raid_entry_icon>");
  EXPECT_FALSE(driver_.Shown(fight::RaidEntryControls::kTutorial));
  // The whole screen: the header bar hides while the raid entry shows.
  EXPECT_FALSE(engine::testing::The(Shell().m_HeaderManager.Get()).GetObject().ActiveSelf());
  EXPECT_EQ(driver_.Lines("fight.results").size(), 1u) << "one set-up";
}

TEST_F(RaidEntrySectionTest, BackFirstClosesTheFirstVisitOverlayThenLeavesForTheEvents) {
  ASSERT_NO_FATAL_FAILURE(OpenFromTheTile(3, true));
  ASSERT_TRUE(driver_.Shown(fight::RaidEntryControls::kTutorial));
  EXPECT_TRUE(GameUtils::GetPlayerData()->GetAccountFlag(Model::AccountFlag::RAIDS));
  ASSERT_TRUE(driver_.Key("escape"));
  EXPECT_FALSE(driver_.Shown(fight::RaidEntryControls::kTutorial));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::RAID_ENTRY);
  ASSERT_TRUE(driver_.Key("escape"));
  EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::EVENTS; }));
}

TEST_F(RaidEntrySectionTest, TheFightButtonOpensTheTeamSelectionForTheRaidWhichBackReturnsFrom) {
  ASSERT_NO_FATAL_FAILURE(OpenFromTheTile(3, false));
  ASSERT_TRUE(driver_.Tap(fight::RaidEntryControls::kFight));
  ASSERT_EQ(Shell().m_CurrentSection, SECTIONS::CHARACTER_SELECTION);
  EXPECT_EQ(engine::testing::The(TeamSelectionOf(Shell())).GetPlayMode(), PlayMode::RAIDS);
  driver_.Mark();
  ASSERT_TRUE(driver_.Key("escape"));
  EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::RAID_ENTRY; }));
  harness_.Step();
  EXPECT_EQ(driver_.Text(fight::RaidEntryControls::kStage), T("GAMEPLAY/TID_TEXT_STAGE") + " 14") << "set up again";
}

TEST_F(RaidEntrySectionTest, WithoutTicketsTheFightButtonWarnsAndTheScreenStays) {
  ASSERT_NO_FATAL_FAILURE(OpenFromTheTile(0, false));
  ASSERT_TRUE(driver_.Tap(fight::RaidEntryControls::kFight));
  harness_.Step(2);
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::RAID_ENTRY);
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::CONFIRMATION));
}

}  // namespace
}  // namespace menus
