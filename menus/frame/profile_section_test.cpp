// The menus' widgets in the PROFILE section: the arena and raid league
// banners and the win-streak badge, plugged into the profile screen when
// the section loads, and what each draws.
#include "menus/frame/profile_section.h"

#include <string>

#include <gtest/gtest.h>

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/league_assets_configurator.h"
#include "content/tables/ranking_data.h"
#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/frame/menus_manager.h"
#include "menus/progression/progression_widgets_layout.h"
#include "menus/progression/win_defeat_wings_handler.h"
#include "menus/progression/win_streak_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {
using W = ProgressionWidgetControls;
using engine::testing::The;

// Runs the profile inside the whole menus shell, so the widgets under test are the ones plugged in
// by the section's own loading. Tests start the menus, open the profile, and only then look
// widgets up by path.
class ProfileWidgets : public menus_testing::MenusShellFixture {
 protected:
  // A player with a season's streak of 3 (longest 3) over a total one of
  // 5 (longest 5), in silver II of the raids.
  static nlohmann::json Player() {
    nlohmann::json player = Completed();
    player["m_StatsSeason"] = {{"m_WinStreak", 3}, {"m_MaxWinStreak", 3}};
    player["m_Stats"] = {{"m_WinStreak", 5}, {"m_MaxWinStreak", 5}};
    // The player is written as JSON, so the league and division go in as the numbers of their enum
    // values.
    player["m_LeaguePVE"] = static_cast<int>(Raid::League::SILVER);
    player["m_DivisionPVE"] = static_cast<int>(Raid::Division::II);
    return player;
  }

  engine::Object& Section() {
    return The(Shell().m_SectionObjects[static_cast<std::size_t>(SECTIONS::PROFILE)].Get(), "the profile section");
  }
  template <typename T>
  T& Widget(const char* path) {
    // A missing object and an object without T both reach The as null, labelled with the path that
    // was asked for.
    engine::Object* object = Section().FindChild(path);
    return The(object != nullptr ? object->Get<T>() : nullptr, path);
  }
  static std::string Picture(const engine::Image& image) {
    // An image without a sprite reads as an empty name, so comparing pictures does not dereference
    // null.
    return image.GetSprite() != nullptr ? image.GetSprite()->name : "";
  }
  static const LeagueAssetsConfigurator& Leagues() {
    return The(GameUtils::GameData().GetLeagueAssetsConfigurator(), "the league pictures");
  }
  static const LeagueAssetsConfigurator::LeagueSprites& Sprites(Raid::League league) {
    return The(Leagues().m_LeagueSprites.Find(league), "a league's pictures");
  }

  // Waits until the shell reports PROFILE as its current section; the result must be asserted
  // before any widget is looked up.
  bool OpenProfile() {
    Shell().SetProfileSection();
    return Until([&] { return Shell().m_CurrentSection == SECTIONS::PROFILE; });
  }
};

TEST_F(ProfileWidgets, TheProfileShowsBothLeagueBannersAndTheLongestStreak) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Player()));
  ASSERT_TRUE(OpenProfile());
  driver_.Snapshot("profile_section");

  // The arena league is worked out from the player's rating with the ranking table, so the
  // expected pictures follow the data instead of a fixed league. The starting values are only
  // there to be overwritten.
  Raid::League arenaLeague = Raid::League::BRONZE;
  Raid::Division arenaDivision = Raid::Division::NONE;
  The(GameUtils::GameData().GetRankingData())
      .GetLeagueAndDivision(GameUtils::GetPlayerData()->m_ELO, arenaLeague, arenaDivision);

  // The arena banner carries the cup, the raid banner the ring.
  const auto& arena = Widget<WinDefeatWingsHandler>(ProfileSectionControls::kArenaBanner);
  EXPECT_EQ(Picture(The(arena.m_Trophy.Get())), Sprites(arenaLeague).m_CupSprite);
  EXPECT_EQ(Picture(The(arena.m_Wings0.Get())), Sprites(arenaLeague).m_Sprite_0);
  const auto& raid = Widget<WinDefeatWingsHandler>(ProfileSectionControls::kRaidBanner);
  const auto& silver = Sprites(Raid::League::SILVER);
  EXPECT_EQ(Picture(The(raid.m_Trophy.Get())), silver.m_RingSprite);
  EXPECT_EQ(Picture(The(raid.m_Center.Get())), silver.m_Sprite_Center);
  // Left and right share one picture: the upper pair both use m_Sprite_1 and the lower pair both
  // use m_Sprite_2.
  EXPECT_EQ(Picture(The(raid.m_TopL1.Get())), silver.m_Sprite_1);
  EXPECT_EQ(Picture(The(raid.m_TopR1.Get())), silver.m_Sprite_1);
  EXPECT_EQ(Picture(The(raid.m_LowL2.Get())), silver.m_Sprite_2);
  EXPECT_EQ(Picture(The(raid.m_LowR2.Get())), silver.m_Sprite_2);
  const std::string* division = Leagues().m_DivisionSprites.Find(Raid::Division::II);
  // Stops the test here when the table has no picture for the division, because the pointer is
  // dereferenced below.
  ASSERT_NE(division, nullptr);
  EXPECT_TRUE(The(raid.m_Rank.Get()).GetObject().ActiveSelf());
  EXPECT_EQ(Picture(The(raid.m_Rank.Get())), *division);

  // The longest of the season's and the total streak, shown even at 0.
  EXPECT_TRUE(driver_.Shown(ProfileSectionControls::kWinStreak));
  // The season's longest is 3 and the total's is 5, so the badge reads 5. A sum would read 8 and
  // the season alone 3, so the number tells the three apart.
  EXPECT_EQ(driver_.Text(std::string(ProfileSectionControls::kWinStreak) + "/" + W::kStreakAmount), "5");
}

TEST_F(ProfileWidgets, ABannerShowsItsDivisionOnlyWhenGivenOne) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Player()));
  ASSERT_TRUE(OpenProfile());
  // SetUp is called on the plugged banner directly, so the league and division no longer depend on
  // the player's data.
  auto& banner = Widget<WinDefeatWingsHandler>(ProfileSectionControls::kRaidBanner);
  const auto& gold = Sprites(Raid::League::GOLD);
  const std::string* division = Leagues().m_DivisionSprites.Find(Raid::Division::I);
  ASSERT_NE(division, nullptr);
  struct Case {
    const char* name;
    const std::string* division;
    bool cup;
  };
  // In this order: a hidden badge comes back with the next picture.
  const Case cases[] = {
      {"no division, ring", nullptr, false},
      {"a division again, cup", division, true},
      {"no division, cup", nullptr, true},
  };
  // The profile has already shown division II on this banner, so the first case has to hide a
  // visible badge, the second has to bring it back with division I, and the third has to hide it
  // again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    banner.SetUp(gold, c.division, c.cup);
    EXPECT_EQ(Picture(The(banner.m_Trophy.Get())), c.cup ? gold.m_CupSprite : gold.m_RingSprite);
    EXPECT_EQ(The(banner.m_Rank.Get()).GetObject().ActiveSelf(), c.division != nullptr);
    // Without a division the pointer is null and the badge is hidden, so there is no picture to
    // compare.
    if (c.division != nullptr) {
      EXPECT_EQ(Picture(The(banner.m_Rank.Get())), *c.division);
    }
  }
}

TEST_F(ProfileWidgets, TheStreakBadgeGreysAndHidesAnEmptyStreak) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(Player()));
  ASSERT_TRUE(OpenProfile());
  auto& badge = Widget<WinStreakHandler>(ProfileSectionControls::kWinStreak);
  const std::string amount = std::string(ProfileSectionControls::kWinStreak) + "/" + W::kStreakAmount;
  // The outcome depends on the badge's earlier visibility as well as on the arguments, so each
  // case states both.
  struct Case {
    const char* name;
    int streak;
    bool forceShow;
    bool shownBefore;
    bool shown;
  };
  // Forcing always shows the badge, and an unforced streak below 1 hides it. An unforced streak of
  // 1 or more leaves the visibility alone: five stays hidden if it was hidden and stays shown if
  // it was shown.
  const Case cases[] = {
      {"none, not forced, was shown", 0, false, true, false}, {"none, forced, was hidden", 0, true, false, true},
      {"below none, not forced", -2, false, true, false},     {"five, not forced, was hidden", 5, false, false, false},
      {"five, not forced, was shown", 5, false, true, true},  {"one, forced", 1, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    badge.GetObject().SetActive(c.shownBefore);
    badge.SetupWinStreak(c.streak, c.forceShow);
    // Colour and greying follow the streak alone, not the visibility: a forced 0 is shown but
    // grey, while an unforced 5 on a hidden badge is coloured though nobody sees it.
    const bool active = c.streak >= 1;
    EXPECT_EQ(badge.GetObject().ActiveSelf(), c.shown);
    // The number is written as given even when the badge ends up hidden, so -2 reads "-2" and is
    // not raised to 0.
    EXPECT_EQ(driver_.Text(amount), std::to_string(c.streak));
    // The icon must carry the desaturating material exactly when the streak is below 1; comparing
    // two booleans checks both directions at once.
    EXPECT_EQ(The(badge.m_IconWinningStreak.Get()).Material() == GameUtils::GetDesaturateMaterial(), !active);
    EXPECT_EQ(The(badge.m_TextWinStreak.Get()).GetColor(),
              active ? WinStreakHandler::kActiveColour : WinStreakHandler::kIdleColour);
  }

  // The current streak adds the season's to the total one; a badge without
  // its label still sets the number.
  badge.m_TextWinStreak = nullptr;
  // The season's 3 and the total's 5 add up to 8, unlike the longest streak, which took the larger
  // of the two. Only the badge's reference to m_TextWinStreak was cleared; the amount is read
  // through its own path.
  badge.SetupCurrentWinStreak(PlayMode::ARENA, true);
  EXPECT_EQ(driver_.Text(amount), "8");
}

}  // namespace
}  // namespace menus
