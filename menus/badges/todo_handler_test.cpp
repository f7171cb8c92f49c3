// The to-do badges: what `SetUp` shows and hides, which badge of a kind the
// class-wide refresh reaches, when a badge registers, and the kinds that
// read the signed-in player and the shop's counts.
#include "menus/badges/todo_handler.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "core/text/translation.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "menus/badges/register_badges.h"
#include "menus/badges/shop_to_do.h"
#include "menus/badges/todo_layout.h"
#include "menus/frame/menus_manager.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/header/profile_overview_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "net/session/session_slots.h"

namespace menus {
namespace {

// Badges on a bare harness, with the services of its engine but no menus shell unless a test adds
// one. `Badge` only builds: the badge registers when a later step starts it.
class Badges : public ::testing::Test {
 protected:
  ToDoHandler& Badge(ToDoType kind) {
    engine::Object& button = harness_->CreateObject("Button");
    return BuildToDo(button, kind, {0.0f, 0.0f}, BadgeServices(harness_.GetEngine()));
  }
  static bool Shown(const ToDoHandler& badge) { return badge.IsShown(); }
  static std::string Text(const ToDoHandler& badge) { return engine::testing::The(badge.m_ToDoText.Get()).Text(); }

  engine::Harness harness_;
};

// Covers both `SetUp` overloads in one table. The text "0" shows although the number 0 hides,
// because only an empty text hides.
TEST_F(Badges, CountsBelowOneAndEmptyTextsHideAnyOtherTextShows) {
  struct Case {
    const char* name;
    std::variant<int, std::string> value;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {"zero", 0, false, ""},
      {"negative", -3, false, ""},
      {"empty text", std::string(), false, ""},
      {"the text 0", std::string("0"), true, "0"},
      {"a count", 5, true, "5"},
      {"a word", std::string("!"), true, "!"},
  };
  ToDoHandler& badge = Badge(ToDoType::NONE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from a shown "7" makes the hiding cases prove that the badge changed, and that its
    // old text was cleared.
    badge.SetUp(7);  // shown before each case
    // The visitor passes the held type on, so an int reaches the count overload and a string the
    // text overload.
    std::visit([&](const auto& value) { badge.SetUp(value); }, c.value);
    EXPECT_EQ(Shown(badge), c.shown);
    EXPECT_EQ(Text(badge), c.text);
  }
}

// Two badges share one kind, and the registry follows the one that started last.
TEST_F(Badges, TheLastRegisteredOfAKindIsRefreshedUntilItIsDestroyed) {
  ToDoHandler& earlier = Badge(ToDoType::WALLET);
  // Steps before the second badge is built, so the two start, and therefore register, in a known
  // order.
  harness_.Step();
  ToDoHandler& later = Badge(ToDoType::WALLET);
  harness_.Step();
  EXPECT_EQ(ToDoHandler::Registered(harness_.GetEngine(), ToDoType::WALLET), &later);
  // The earlier badge no longer holds the entry, so its destruction must leave the later one
  // registered.
  harness_->DestroyNow(earlier.GetObject());
  EXPECT_EQ(ToDoHandler::Registered(harness_.GetEngine(), ToDoType::WALLET), &later);
  harness_->DestroyNow(later.GetObject());
  EXPECT_EQ(ToDoHandler::Registered(harness_.GetEngine(), ToDoType::WALLET), nullptr);
}

TEST_F(Badges, ABadgeMadeBeforeTheMenusHaveLoadedRegistersWhenTheyHave) {
  // The shell is created before the badge starts; with an empty slot the badge would register at
  // once instead of waiting.
  MenusManager& shell = harness_->CreateObject("Menus").Add<MenusManager>();
  ToDoHandler& badge = Badge(ToDoType::WALLET);
  // The badge has had time to start, yet stays out of the registry because the shell is not
  // loaded.
  harness_.Step(2);
  EXPECT_EQ(ToDoHandler::Registered(harness_.GetEngine(), ToDoType::WALLET), nullptr);
  shell.m_IsLoaded = true;
  // The event is what registers the badge; setting the flag alone does not call it.
  shell.OnMenusLoaded.Invoke();
  EXPECT_EQ(ToDoHandler::Registered(harness_.GetEngine(), ToDoType::WALLET), &badge);
}

// Badges on a fixture with the menus shell and a player. Unlike the helper above, `Badge` also
// steps, so the badge it returns has started.
class SignedInBadges : public menus_testing::MenusShellFixture {
 protected:
  ToDoHandler& Badge(ToDoType kind) {
    engine::Object& holder = harness_->CreateObject("Holder");
    ToDoHandler& badge = BuildToDo(holder, kind, {0.0f, 0.0f}, BadgeServices(harness_.GetEngine()));
    harness_.Step();
    return badge;
  }
};

// The three shop kinds read the same counts, and the marketplace flag decides which of them may
// show.
TEST_F(SignedInBadges, WhileTheMarketplaceWaitsOnlyItsBadgeShows) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  ShopToDo& shop = harness_->Facility<ShopToDo>();
  shop.m_ToDoAmount = 3;
  shop.m_FreeToDo = true;
  shop.m_MarketplaceToDo = true;
  // Built after the counts are set, because each badge computes itself as it registers.
  ToDoHandler& bundles = Badge(ToDoType::SHOP);
  ToDoHandler& free = Badge(ToDoType::SHOP_FREE_OFFER);
  ToDoHandler& marketplace = Badge(ToDoType::SHOP_MARKETPLACE);
  EXPECT_FALSE(bundles.IsShown());
  EXPECT_FALSE(free.IsShown());
  ASSERT_TRUE(marketplace.IsShown());
  EXPECT_EQ(engine::testing::The(marketplace.m_ToDoText.Get()).Text(), "!");
  // Changing the flag updates no badge by itself; the two refreshes below make them read it again.
  shop.m_MarketplaceToDo = false;
  ToDoHandler::Refresh(ToDoType::SHOP);
  ToDoHandler::Refresh(ToDoType::SHOP_FREE_OFFER);
  EXPECT_EQ(engine::testing::The(bundles.m_ToDoText.Get()).Text(), "3");
  EXPECT_EQ(engine::testing::The(free.m_ToDoText.Get()).Text(), GameUtils::GetTranslation("MISC/TID_FREE"));
}

TEST_F(SignedInBadges, TheSessionsWalletRefreshReachesTheBadge) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  ToDoHandler& wallet = Badge(ToDoType::WALLET);
  // Shown by hand first, so that the hidden badge at the end proves the refresh reached it and
  // recomputed it.
  wallet.SetUp(9);
  net::ToDoBadges& badges = engine::testing::The(net::SessionSlotsOf(harness_.GetEngine()).badges.Get());
  badges.Refresh(net::ToDoBadges::kWallet);
  // Recomputed from the player's notifications: none is new.
  EXPECT_FALSE(wallet.IsShown());
}

// The seeded player has two new avatars and three achievement quests, which account for the 2 and
// the 3 in the expected sums.
TEST_F(SignedInBadges, TheHeaderCountsAchievementsTheProfileSectionDoesNot) {
  nlohmann::json player = Completed();
  player["m_NewUnlockedAvatars"] = {"avatar_0001", "avatar_0002"};
  player["m_AchievementsQuestData"] = {{"quest_0001", 20}, {"quest_0005", 3}, {"quest_0006", 15}};
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  ProfileOverviewHandler& header =
      engine::testing::The(engine::testing::The(Shell().m_HeaderManager.Get()).m_ProfileOverview.Get());
  // Taken from the same player data the header reads, so the test does not depend on how many
  // avatars are claimable.
  const int claimable = ProfileOverviewHandler::CountAvatarsToClaim(*GameUtils::GetPlayerData());
  header.Setup();
  ToDoHandler& badge = engine::testing::The(header.m_ToDo.Get());
  EXPECT_EQ(engine::testing::The(badge.m_ToDoText.Get()).Text(), std::to_string(claimable + 2 + 3));
  Shell().SetProfileSection();
  // The section must have changed before the second `Setup`, whose expected sum drops the 3
  // achievements.
  ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::PROFILE; }));
  header.Setup();
  EXPECT_EQ(engine::testing::The(badge.m_ToDoText.Get()).Text(), std::to_string(claimable + 2));
}

}  // namespace
}  // namespace menus
