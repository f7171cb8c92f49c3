// The progression widgets the end-of-match and raid entry popups make from
// their templates, in the running client: the trophy bar over the sample
// road (arenas at 0, 400, 800 and 1200, the top league at 1200, the
// season's chest every 200 trophies), the league medal and the win-streak
// badge.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_views.h"
#include "fight/modes/end_match_widgets.h"
#include "menus/home/home_progress.h"
#include "menus/progression/widgets/ranking_medal_handler.h"
#include "menus/progression/widgets/trophies_progress_bar_handler.h"
#include "menus/progression/win_streak_handler.h"
#include "menus/testing/journal_texts.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/toolkit/progress/progression_widgets.h"

namespace menus {
namespace {

using engine::testing::The;

class EndMatchWidgets : public menus_testing::MenusShellFixture {
 protected:
  void SetUp() override { StartOnMenus(); }

  // A widget made from its template under a holder of the menus' canvas.
  template <class View>
  View& Make(const char* address) {
    engine::Object& holder = harness_->CreateObject("Holder", Shell().m_Canvas.Get());
    return The(fight::PerkWidgetIn<View>(holder, address), address);
  }
  // The trophies stored at the match's start and the player's after it.
  void Standing(int stored, int trophies, int seasonBest) {
    HomeProgress::Of(harness_.GetEngine()).m_PlayerELO = stored;
    Model::PlayerData& player = The(GameUtils::GetPlayerData());
    player.m_ELO = trophies;
    player.m_StatsSeason.m_PVPTrophies = trophies;
    player.m_StatsSeason.m_PVPMaxTrophies = seasonBest;
  }
  static std::string Text(const engine::Ref<engine::Label>& label) { return The(label.Get()).Text(); }
};

TEST_F(EndMatchWidgets, TheTrophyBarFillsEachSegmentOnTheDetailChannel) {
  Standing(120, 300, 300);
  auto& bar =
      dynamic_cast<TrophiesProgressBarHandler&>(Make<fight::TrophyBarView>(fight::EndMatchTemplates::kTrophyBar));
  driver_.Mark();
  const engine::TaskHandle fill = engine::StartTask(bar, bar.InitializeBar(0));
  harness_.Step();
  EXPECT_EQ(Text(bar.m_Text), "120/150");
  ASSERT_TRUE(Until([&] { return !fill.IsRunning(); }));
  EXPECT_EQ(menus_testing::JournalTexts(driver_.Lines("menus.progression")),
            (std::vector<std::string>{"menus.progression: segment from=50 to=150 arena=0",
                                      "menus.progression: segment from=150 to=250 arena=0",
                                      "menus.progression: segment from=250 to=350 arena=0"}));
  EXPECT_EQ(Text(bar.m_Text), "300/350");
  EXPECT_TRUE(driver_.Shown("BarView"));
  EXPECT_FALSE(driver_.Shown("ChestView"));
}

TEST_F(EndMatchWidgets, TheTopLeagueTurnsTheBarIntoTheChestCounter) {
  Standing(1150, 1250, 1250);
  auto& bar =
      dynamic_cast<TrophiesProgressBarHandler&>(Make<fight::TrophyBarView>(fight::EndMatchTemplates::kTrophyBar));
  driver_.Mark();
  const engine::TaskHandle fill = engine::StartTask(bar, bar.InitializeBar(2));
  ASSERT_TRUE(Until([&] { return !fill.IsRunning(); }));
  EXPECT_EQ(menus_testing::JournalTexts(driver_.Lines("menus.progression")),
            std::vector<std::string>{"menus.progression: segment from=1100 to=1200 arena=2"});
  EXPECT_TRUE(driver_.Shown("ChestView"));
  EXPECT_EQ(Text(bar.m_TextCurrentChestELO),
            "<color=#F8C404><size=85%>1200</size></color>/1400<sprite name=trophy_icon>");
  // The sample season's chest "quillmar_01" names no chest: no picture,
  // and the count goes on up to the trophies.
  ASSERT_TRUE(Until([&] { return Text(bar.m_TextCurrentChestELO).find(">1250<") != std::string::npos; }));
  EXPECT_FALSE(driver_.Shown("ChestImage"));
  harness_.Step(200);

  // From the stored trophies below the threshold: no count.
  Standing(1100, 1250, 1250);
  bar.GetQuillmarChestELO(false);
  harness_.Step(30);
  EXPECT_EQ(Text(bar.m_TextCurrentChestELO),
            "<color=#F8C404><size=85%>1100</size></color>/1400<sprite name=trophy_icon>");
}

TEST_F(EndMatchWidgets, TheMedalDrawsBaseAndRingAndABadgeOnlyForADivisionWithAPicture) {
  auto& medal =
      dynamic_cast<RankingMedalHandler&>(Make<fight::LeagueMedalView>(fight::EndMatchTemplates::kLeagueMedal));
  const LeagueAssetsConfigurator* leagues = GameUtils::GameData().GetLeagueAssetsConfigurator();
  const auto& silver = The(The(leagues).m_LeagueSprites.Find(Raid::League::SILVER));
  medal.SetUp(leagues, Raid::League::SILVER, Raid::Division::NONE);
  EXPECT_EQ(The(medal.m_MedalBase.Get()).GetSprite()->name, silver.m_Sprite_0);
  EXPECT_EQ(The(medal.m_MedalRing.Get()).GetSprite()->name, silver.m_RingSprite);
  EXPECT_FALSE(The(medal.m_MedalRank.Get()).Enabled());
  medal.SetUp(leagues, Raid::League::SILVER, Raid::Division::II);
  EXPECT_TRUE(The(medal.m_MedalRank.Get()).Enabled());
  EXPECT_EQ(The(medal.m_MedalRank.Get()).GetSprite()->name, "sprite_division_2");
}

// The end-of-match popup reaches the badge only through its interface: the
// current streak of the player, and a pop as it is revealed.
TEST_F(EndMatchWidgets, TheWinStreakBadgeShowsTheCurrentStreakAndPopsWhenRevealed) {
  ui::WinStreak& view = Make<ui::WinStreak>(fight::EndMatchTemplates::kWinStreak);
  auto& badge = dynamic_cast<WinStreakHandler&>(view);
  Model::PlayerData& player = The(GameUtils::GetPlayerData());
  player.m_StatsSeason.m_WinStreak = 0;
  player.m_Stats.m_WinStreak = 0;
  view.SetupCurrentWinStreak(Raid::SimulationType::PVP, false);
  EXPECT_FALSE(badge.GetObject().ActiveSelf());
  EXPECT_EQ(Text(badge.m_TextWinStreakAmount), "0");
  badge.GetObject().SetActive(true);
  player.m_Stats.m_WinStreak = 5;
  view.SetupCurrentWinStreak(Raid::SimulationType::PVP, false);
  EXPECT_TRUE(badge.GetObject().ActiveSelf());
  EXPECT_EQ(Text(badge.m_TextWinStreakAmount), "5");
  EXPECT_EQ(The(badge.m_TextWinStreak.Get()).GetColor(), WinStreakHandler::kActiveColour);
  harness_.Step();
  driver_.Snapshot("end_match_win_streak");
  const std::size_t played = harness_.GetJournal().Count("ui.anim", "play");
  view.PlaySequence();
  EXPECT_EQ(harness_.GetJournal().Count("ui.anim", "play"), played + 1);
}

}  // namespace
}  // namespace menus
