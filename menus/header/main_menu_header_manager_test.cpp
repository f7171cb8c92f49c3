// The main header bar on the loaded menus, pressed as a player does: which
// section buttons look locked and what they say, the titles a section
// shows, the labels' rules and the counters.
#include "menus/header/main_menu_header_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/manager_access.h"

#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/header/header_layout.h"
#include "menus/home/home_layout.h"
#include "menus/testing/menus_shell_fixture.h"
#include "ui/toolkit/buttons/menu_header_button_handler.h"
#include "ui/toolkit/currency/currency_controller.h"

namespace menus {
namespace {

using Header = HeaderControls;
using HB = MainMenuHeaderManager::HeaderButton;

class HeaderBar : public menus_testing::MenusShellFixture {
 protected:
  // Shares its name with the Header alias for HeaderControls. `Header::kStore` in the tests still
  // finds the alias, because name lookup before `::` ignores functions.
  MainMenuHeaderManager& Header() { return engine::testing::The(Shell().m_HeaderManager.Get(), "the header"); }
  // The locked look: the button's icon greyed out.
  bool LooksLocked(HB key) {
    // at() throws for a key the map lacks, so a missing button fails the test instead of passing
    // as unlocked.
    ui::MenuHeaderButtonHandler& button = engine::testing::The(Header().m_Buttons.at(key).Get());
    return engine::testing::The(button.m_Icon.Get()).Material() != nullptr;
  }
  std::vector<std::string> Banner() { return driver_.Lines("ui.banner"); }
  bool BannerSays(const std::string& textId) {
    const std::vector<std::string> lines = Banner();
    // Needs exactly one banner line, so a second banner fails the check just as a wrong text or
    // duration does.
    return lines.size() == 1 && lines[0].find(GameUtils::GetTranslation(textId)) != std::string::npos &&
           lines[0].find("duration=2.5") != std::string::npos;
  }
  std::size_t ButtonSounds() {
    std::size_t n = 0;
    // The comparison is a bool, so each matching line adds 1 and the others add 0.
    for (const std::string& line : driver_.Lines("audio")) n += line.find("PlaySound BUTTON_1") != std::string::npos;
    return n;
  }
};

TEST_F(HeaderBar, BeforeTheTutorialsEndTheCollectionAndStoreLookLockedAndSaySo) {
  nlohmann::json player = Completed();
  // Replaces the finished profile's flags with this single one, so the tutorial should no longer
  // count as completed while the rest of the profile stays.
  player["m_AccountFlags"] = Model::Mask(Model::AccountFlag::TUTO_01);
  // A fatal failure inside a helper returns only from that helper; the wrapper makes it end the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  RecordSounds();
  EXPECT_TRUE(LooksLocked(HB::COLLECTION));
  EXPECT_TRUE(LooksLocked(HB::STORE));
  struct Case {
    const char* button;
    std::size_t sounds;
  };
  // The collection refuses before it reaches its sound, hence 0; the store plays its sound after
  // either branch, hence 1.
  for (const Case& c : {Case{Header::kCollection, 0}, Case{Header::kStore, 1}}) {
    SCOPED_TRACE(c.button);
    // Each pass needs a fresh start: if the collection's banner still counted, the store's press
    // would give two lines and BannerSays would fail.
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(std::string(Header::kButtons) + "/" + c.button));
    EXPECT_TRUE(BannerSays(TutorialLockTextId()));
    EXPECT_EQ(ButtonSounds(), c.sounds);
    EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
  }
}

struct EventsCase {
  int level;
  bool locked;
};

class HeaderEvents : public HeaderBar, public ::testing::WithParamInterface<EventsCase> {};

// The two sides of the `m_Level > 3` rule. The lambda names the cases Level3 and Level4 in the
// test output.
INSTANTIATE_TEST_SUITE_P(Levels, HeaderEvents, ::testing::Values(EventsCase{3, true}, EventsCase{4, false}),
                         [](const ::testing::TestParamInfo<EventsCase>& tested) {
                           return "Level" + std::to_string(tested.param.level);
                         });

TEST_P(HeaderEvents, TheEventsOpenFromLevelFour) {
  const EventsCase& c = GetParam();
  nlohmann::json player = Completed();
  player["m_Level"] = c.level;
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  EXPECT_EQ(LooksLocked(HB::EVENTS), c.locked);
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(std::string(Header::kButtons) + "/" + Header::kEvents));
  if (c.locked) {
    EXPECT_TRUE(BannerSays("MAIN_MENU/TID_EVENTS_LOCKED"));
    EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
  } else {
    // An allowed press changes the section through a shell task, so the test waits for it; a
    // refusal starts no task and is checked at once.
    EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::EVENTS; }));
    EXPECT_TRUE(Banner().empty());
  }
}

TEST_F(HeaderBar, TheGuildButtonOnlySaysItIsComingSoon) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(std::string(Header::kButtons) + "/" + Header::kGuild));
  EXPECT_TRUE(BannerSays("POPUPS/TID_AVAILABLE_SOON"));
  // The handler does not ask the shell for a section, so home has to remain current.
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
}

TEST_F(HeaderBar, TheStoreShowsItsUpperCasedTitleAndHomeKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  ASSERT_TRUE(driver_.Tap(std::string(Header::kButtons) + "/" + Header::kStore));
  ASSERT_EQ(Shell().m_CurrentSection, SECTIONS::STORE);
  // The store takes input back once its shop is built.
  ASSERT_TRUE(Until([] { return GameUtils::CanProcessInput(); }));
  // UpdateLabel converts titles to upper case, so the expected text is converted the same way.
  const std::string title = GameUtils::ToUpper(GameUtils::GetTranslation("MAIN_MENU/TID_BUTTON_STORE"));
  EXPECT_EQ(driver_.Text(Header::kTitle), title);
  driver_.Snapshot("menus_store_header");
  ASSERT_TRUE(driver_.Tap(std::string(Header::kButtons) + "/" + Header::kHome));
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
  // RefreshSection returns for home without calling Setup, so the store's title is still in the
  // label.
  EXPECT_EQ(driver_.Text(Header::kTitle), title);
}

TEST_F(HeaderBar, TheEventsNameThemselvesInsteadOfKeepingTheGuildsTitle) {
  nlohmann::json player = Completed();
  // The lowest level that passes CanOpenEvents.
  player["m_Level"] = 4;
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  // The guild is entered from the home screen because the header's own guild button only refuses.
  ASSERT_TRUE(driver_.Tap(HomeControls::kGuilds));
  ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::GUILD; }));
  EXPECT_EQ(driver_.Text(Header::kTitle), GameUtils::ToUpper(GameUtils::GetTranslation("MAIN_MENU/TID_TEXT_GUILD")));
  ASSERT_TRUE(driver_.Tap(std::string(Header::kButtons) + "/" + Header::kEvents));
  ASSERT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::EVENTS; }));
  EXPECT_EQ(driver_.Text(Header::kTitle), GameUtils::ToUpper(GameUtils::GetTranslation("MAIN_MENU/TID_BUTTON_EVENTS")));
  EXPECT_TRUE(Header().IsTitleShown());
}

TEST_F(HeaderBar, AnEmptyLabelKeepsTheTitleAndAnEmptySubLabelClearsTheSubTitle) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MainMenuHeaderManager& header = Header();
  // Called directly, with no section change, so the label rules are tested on their own.
  header.Setup("Heroes", "of the north");
  EXPECT_EQ(driver_.Text(Header::kTitle), "HEROES");
  EXPECT_EQ(driver_.Text(Header::kSubTitle), "OF THE NORTH");
  header.Setup("", "");
  EXPECT_EQ(driver_.Text(Header::kTitle), "HEROES");
  EXPECT_EQ(driver_.Text(Header::kSubTitle), "");
}

TEST_F(HeaderBar, TheCountersShowTheBalancesNoArenaTicketsAndNoTolkAmount) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MainMenuHeaderManager& header = Header();
  // The starting profile is expected to hold 1250 soft currency. Formatting it with the counter's
  // own function keeps the check independent of the number style.
  EXPECT_EQ(driver_.Text(std::string(Header::kSoft) + "/Amount"),
            ui::CurrencyTextHandler::FormatAmount(1250.0f, ui::Currency::SOFT, false, true));
  // UpdateCurrencies passes a constant 0 for the tickets, whatever the player's data holds.
  EXPECT_EQ(driver_.Text(std::string(Header::kArenaTickets) + "/Amount"), "0");
  header.ShowCurrencies(true);
  // Asking for the currencies must still leave this one off; its own active flag is checked first,
  // then what the driver reports as shown.
  EXPECT_FALSE(engine::testing::The(header.m_CurrencyTolk.Get()).GetObject().ActiveSelf());
  EXPECT_FALSE(driver_.Shown(Header::kTolk));
}

}  // namespace
}  // namespace menus
