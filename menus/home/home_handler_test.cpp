// The home section on the loaded menus: what it draws, the trophy snapshot
// a fight leaves, the arena bar and the league's trophy line, the raid and
// loot buttons and the reward flights after a fight.
#include "menus/home/home_handler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tables/progression_rewards.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_fitter.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "menus/home/home_layout.h"
#include "menus/home/home_progress.h"
#include "menus/home/skull_bar_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace menus {
namespace {

using C = HomeControls;

// Each test loads the menus through the fixture, then reads two places: the handler of the loaded
// screen and the HomeProgress kept per engine. Because the second one does not belong to the
// screen, a test can fill it before the menus exist.
class HomeScreenTest : public menus_testing::MenusShellFixture {
 protected:
  HomeHandler& Home() { return engine::testing::The(Shell().m_HomeManager.Get(), "the home screen"); }
  HomeProgress& Progress() { return HomeProgress::Of(harness_.GetEngine()); }
  // The forced locked look of a button of the home screen.
  static bool LooksLocked(const engine::Ref<engine::Object>& button) {
    return engine::testing::The(engine::testing::The(button.Get()).Get<ui::ButtonVisuals>()).m_ForceNonInteractable;
  }
  // Signed in, then `prepare` runs (as the fight's end would) before the
  // menus load.
  template <class Prepare>
  void OpenAfter(nlohmann::json player, Prepare prepare) {
    // The client has to start first, since `prepare` reaches the engine through Progress(), and it
    // has to run before OpenMenus(), since the home screen acts on the snapshot as it opens. A
    // failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(StartClient());
    ASSERT_NO_FATAL_FAILURE(LoadPlayer(std::move(player)));
    prepare();
    ASSERT_TRUE(OpenMenus());
  }
  static const std::vector<Arena>& Arenas() {
    return engine::testing::The(GameUtils::GameData().GetProgressionRewardsData()).m_Arenas;
  }
  // A player with `elo` trophies now and `seasonMax` as the season's best. The overall best is the
  // larger of the two, so it never lies below either: 120 and 150 would give 150.
  static nlohmann::json WithTrophies(int elo, int seasonMax) {
    nlohmann::json player = Completed();
    player["m_ELO"] = elo;
    player["m_MaxELO"] = std::max(elo, seasonMax);
    player["m_StatsSeason"] = {{"m_PVPMaxTrophies", seasonMax}};
    return player;
  }
};

TEST_F(HomeScreenTest, TheDumpShowsTheHeaderBarSlotsAndSkullBar) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  harness_.Step();
  driver_.Snapshot("menus_home");
  const std::string dump = harness_->Facility<engine::UiScreen>().Dump();
  // The name is read from the arena table, so the expected text follows the table and the language
  // in use.
  const std::string arena = GameUtils::GetTranslation(Arenas()[0].m_Name);
  for (const std::string& wanted :
       {std::string("\"Brannoc\""), std::string("\"7\""), std::string("sprites=trophy_icon"),
        std::string("\"") + arena + "\"", std::string("\"0 / 15\""),
        GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_ARENA"), GameUtils::GetTranslation("MAIN_MENU/TID_BUTTON_PLAY"),
        std::string("fill=horizontal")}) {
    // The quotes inside the wanted strings are part of the search, so "7" matches a whole quoted
    // text and not the 7 in "17". On failure the full dump is printed.
    EXPECT_NE(dump.find(wanted), std::string::npos) << wanted << "\n" << dump;
  }
}

TEST_F(HomeScreenTest, TheSkullBarsTooltipCountsDownTheDayOrSaysItsSkullsAreOld) {
  // The skull times are in seconds while kNowMs is in milliseconds, hence the division.
  constexpr std::int64_t kTodaySeconds = kNowMs / 1000;  // the backend's clock stands at 00:00 UTC
  struct Case {
    const char* name;
    int skulls;
    std::int64_t firstSkull;
    const char* textId;
  };
  // The edge is the start of the day: a first skull exactly then still counts as today, and one
  // second earlier does not. Without skulls the time of 0 is ignored and the text for today is
  // used.
  const Case cases[] = {
      {"no skull yet", 0, 0, "MAIN_MENU/TID_SKULL_BAR_TOOLTIP_TODAY"},
      {"the first skull at today's start", 4, kTodaySeconds, "MAIN_MENU/TID_SKULL_BAR_TOOLTIP_TODAY"},
      {"the first skull a second before", 4, kTodaySeconds - 1, "MAIN_MENU/TID_SKULL_BAR_TOOLTIP_EARLIER"},
  };
  nlohmann::json player = Completed();
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  // The menus are loaded once for all the cases. Each one overwrites the player's skull data and
  // then calls SetupBase(true), so that the bar takes up the new values.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model::PlayerData& data = engine::testing::The(GameUtils::GetPlayerData());
    data.m_SkullData.m_Skulls = c.skulls;
    data.m_SkullData.m_FirstSkullTime = c.firstSkull;
    engine::testing::The(Home().m_SkullBarHandler.Get()).SetupBase(true);
    std::string expected = GameUtils::GetTranslation(c.textId);
    // A text may come without the placeholder; it is then expected word for word.
    const std::size_t at = expected.find("[timeReset]");
    if (at != std::string::npos) {
      const std::string left = TolkDate(TolkDate::GetNextDayStartEpochMs(), false).GetRemainingTimeText();
      expected.replace(at, std::string("[timeReset]").size(), "<color=#00A1EF>" + left + "</color>");
    }
    // Lines() is read from this mark on, so what earlier cases logged does not count.
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(C::kSkullBar));
    harness_.Step(2);
    const std::vector<std::string> shown = driver_.Lines("ui.tooltips");
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back().find("show " + expected), std::string::npos) << shown.back();
    // The handler has to fill in the countdown itself, so the raw placeholder must not reach the
    // player.
    EXPECT_EQ(shown.back().find("[timeReset]"), std::string::npos);
    // A second tap closes it.
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(C::kSkullBar));
    harness_.Step(2);
    // Closing logs exactly one line. It also leaves the tooltip shut, so the first tap of the next
    // case opens it again.
    EXPECT_EQ(driver_.Lines("ui.tooltips").size(), 1u);
  }
}

// The camera background's picture, its fitter and the rectangle it fits.
struct CameraBackground {
  // Both members are references into the persistent UI, so this view must not outlive it.
  const engine::Image& image;
  const engine::AspectFitter& fitter;
  float Ratio() const {
    // Measured on the laid-out rectangle and not taken from the fitter, so the tests see both the
    // ratio asked for and the one that results.
    const engine::Vec2 size = engine::testing::The(image.GetObject().Get<engine::RectNode>()).Size();
    return size.x / size.y;
  }
  std::string Sprite() const { return image.GetSprite() != nullptr ? image.GetSprite()->name : ""; }
};

TEST_F(HomeScreenTest, OnlyHomeShowsTheArenaViewAndItsWidePicture) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  const auto& persistentUi = engine::testing::The(
      dynamic_cast<ui::PersistentUIManager*>(SlotsOf(harness_.GetEngine()).persistentUi.Get()), "the persistent UI");
  const engine::Image& picture = engine::testing::The(persistentUi.m_CameraBackgroundImage.Get(), "the picture");
  const CameraBackground background{picture, engine::testing::The(picture.GetObject().Get<engine::AspectFitter>())};
  const engine::Object& arena = engine::testing::The(Shell().m_3DArenaContainer.Get(), "the arena view");
  const std::string arenaPicture = engine::testing::The(Arenas()[0].m_Background.get(), "the arena picture").name;
  // About 1.778. The fitter must hold this value itself, while the measured ratio comes from
  // dividing two sizes and is allowed to be 0.001 off.
  constexpr float kWide = 16.0f / 9.0f;

  EXPECT_TRUE(arena.ActiveSelf());
  EXPECT_EQ(background.Sprite(), arenaPicture);
  EXPECT_FLOAT_EQ(background.fitter.AspectRatio(), kWide);
  EXPECT_NEAR(background.Ratio(), kWide, 1e-3f);

  Shell().SetCollectionSection();
  // The step lets the layout follow the new ratio before Ratio() measures the rectangle.
  harness_.Step();
  EXPECT_FALSE(arena.ActiveSelf());
  EXPECT_EQ(background.Sprite(), persistentUi.m_DefaultBackgroundSprite->name);
  EXPECT_FLOAT_EQ(background.fitter.AspectRatio(), 1.0f);
  EXPECT_NEAR(background.Ratio(), 1.0f, 1e-3f);

  Shell().SetHomeSection(false);
  harness_.Step();
  EXPECT_EQ(background.Sprite(), arenaPicture);
  EXPECT_FLOAT_EQ(background.fitter.AspectRatio(), kWide);
  EXPECT_NEAR(background.Ratio(), kWide, 1e-3f);
}

TEST_F(HomeScreenTest, AfterAGainTheSnapshotStaysUntilANewArenaIsSeen) {
  // The player has 120 trophies and the snapshot remembers 100, which makes a gain of 20. Both
  // remembered bests already stand at 120, so no record changes with it.
  ASSERT_NO_FATAL_FAILURE(OpenAfter(WithTrophies(120, 120), [&] {
    Progress().m_PlayerELO = 100;
    Progress().m_PlayerMaxELO = 120;
    Progress().m_PlayerSeasonalMaxELO = 120;
  }));
  EXPECT_EQ(Progress().m_PlayerELO, 100);
  // Back home from another section retakes it.
  Shell().SetCurrentSection(SECTIONS::STORE);
  // The section has to be left first: this is a return to home, unlike the first opening, which
  // kept the 100.
  Shell().SetHomeSection(false);
  EXPECT_EQ(Progress().m_PlayerELO, 120);
}

TEST_F(HomeScreenTest, AfterALossTheSnapshotIsRetakenAtOnce) {
  // Here the snapshot remembers 150 against the player's 120, so the opening itself must bring it
  // down to 120.
  ASSERT_NO_FATAL_FAILURE(OpenAfter(WithTrophies(120, 120), [&] {
    Progress().m_PlayerELO = 150;
    Progress().m_PlayerMaxELO = 150;
    Progress().m_PlayerSeasonalMaxELO = 150;
  }));
  EXPECT_EQ(Progress().m_PlayerELO, 120);
}

TEST_F(HomeScreenTest, TheBarSpansTheArenaAndAtTheLeagueTheLineReadsTheElo) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  // The second arena's start is the upper end of the bar, so the table needs two entries.
  ASSERT_GE(Arenas().size(), 2u);
  const int first = Arenas()[0].m_StartingELO;
  // Set after the player is loaded and before the menus open, because the bar takes its range at
  // opening. A season best equal to the first arena's start places the player in that arena.
  GameUtils::GetPlayerData()->m_StatsSeason.m_PVPMaxTrophies = first;
  ASSERT_TRUE(OpenMenus());
  ui::ImageProgressBarHandler& bar = engine::testing::The(Home().m_ELOProgressBar.Get());
  EXPECT_EQ(bar.m_MinValue, static_cast<float>(first));
  EXPECT_EQ(bar.m_MaxValue, static_cast<float>(Arenas()[1].m_StartingELO));
  EXPECT_TRUE(driver_.Shown(C::kArenaBar));
  EXPECT_FALSE(driver_.Shown(C::kCompleted));

  const int league = GameUtils::GetQuillmarLeagueElo();
  // The values below are built on this number; from -1 they would give a season best of -1 and 6
  // trophies, so the test stops here.
  ASSERT_NE(league, -1);
  GameUtils::GetPlayerData()->m_StatsSeason.m_PVPMaxTrophies = league;
  // Seven above the season best, so the line can only match if it shows the current trophies and
  // not the league's threshold.
  GameUtils::GetPlayerData()->m_ELO = league + 7;
  // The menus are already open, so the changed player data needs this call to be drawn.
  Home().SetCurrentProgression(true);
  EXPECT_FALSE(driver_.Shown(C::kArenaBar));
  EXPECT_TRUE(driver_.Shown(C::kCompleted));
  EXPECT_EQ(driver_.Text(C::kCompleted), std::to_string(league + 7) + " <sprite name=trophy_icon>");
}

TEST_F(HomeScreenTest, TheRaidButtonBelowLevelFourOnlySaysWhenItUnlocks) {
  nlohmann::json player = Completed();
  // Three is the last level at which the button is still locked.
  player["m_Level"] = 3;
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  EXPECT_TRUE(LooksLocked(Home().m_RaidButton));
  driver_.Mark();
  // The locked look does not stop the tap: the handler still gets it and answers with a banner.
  ASSERT_TRUE(driver_.Tap(C::kRaid));
  const std::vector<std::string> banner = driver_.Lines("ui.banner");
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_NE(banner[0].find(GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_LEVEL")), std::string::npos);
  // A change of section would have these steps to take effect before the check.
  harness_.Step(3);
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
}

TEST_F(HomeScreenTest, PendingFlightsQueueOnceCrystalsFirstAndStartFromNothingNextTime) {
  ASSERT_NO_FATAL_FAILURE(OpenAfter(Completed(), [&] {
    // The balance panel is busy, so the queue stays as the home screen
    // filled it.
    engine::testing::The(harness_->FindFirst<ui::AnimatedFlyingItemsManager>()).m_IsBalanceShown = true;
    Progress().m_PlayBattlePassExperienceAnim = true;
    Progress().m_DeltaBattlePassBalance = 30;
    Progress().m_PlayCrystalsAnim = true;
    Progress().m_DeltaCrystalsBalance = 5;
  }));
  auto& flights = engine::testing::The(harness_->FindFirst<ui::AnimatedFlyingItemsManager>());
  // The home screen lowers the flag once it has taken the request over, so the queue is not read
  // before that.
  ASSERT_TRUE(Until([&] { return !Progress().m_PlayCrystalsAnim; }));
  ASSERT_EQ(flights.m_Queue.size(), 2u);
  // The battle pass was requested first above, yet the crystals lead: the order is the home
  // screen's own.
  EXPECT_EQ(flights.m_Queue[0].m_Type, ui::FlyingItemType::CRYSTALS);
  EXPECT_EQ(flights.m_Queue[0].m_Amount, 5);
  EXPECT_EQ(flights.m_Queue[1].m_Type, ui::FlyingItemType::BP_EXPERIENCE);
  EXPECT_EQ(Progress().m_DeltaCrystalsBalance, 0);
  // Emptied by hand so that whatever is found below can only come from the second activation.
  // Switching the object off and on opens the home again with the flags lowered and the amounts at
  // zero.
  flights.m_Queue.clear();
  Home().GetObject().SetActive(false);
  Home().GetObject().SetActive(true);
  harness_.Step(3);
  EXPECT_TRUE(flights.m_Queue.empty());
}

// The parameter says whether the player owns a chest; the names given below appear in the test's
// name.
class LootButton : public HomeScreenTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Chests, LootButton, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& tested) {
  return tested.param ? std::string("AChest") : std::string("NoChest");
});

TEST_P(LootButton, GreysExactlyWithoutAChest) {
  nlohmann::json player = Completed();
  // The list is set even when it stays empty, so the result does not hang on the chests
  // Completed() may bring.
  player["m_Chests"] = nlohmann::json::array();
  if (GetParam()) player["m_Chests"].push_back({{"m_ChestId", "chest_0001"}});
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  EXPECT_EQ(LooksLocked(Home().m_LootButton), !GetParam());
}

}  // namespace
}  // namespace menus
