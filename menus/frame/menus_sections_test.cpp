// The shell's section switch, openers and back action on the loaded menus:
// what a switch releases, shows and sends, what back leads to from each
// section, and the openers' refusals.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "menus/collection/collection_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/links/collection_screen_links.h"
#include "menus/links/leaderboard_links.h"
#include "menus/links/section_screen.h"
#include "menus/links/team_selection_links.h"
#include "menus/section_registry.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

// Drives the section switch, the openers and the back action on loaded menus, then compares the
// current and previous section, the header, the heroes and the journal. Count reads only the lines
// written since the driver's last mark, so a test marks right before the action it measures.
// Direct switches are checked at once, while openers that load something first are awaited through
// Reaches. Tests begin with StartOnMenus, except the one that replaces a registration between the
// client start and the opening of the menus.
class MenusSections : public menus_testing::MenusShellFixture {
 protected:
  // Lines of a channel since the mark whose text starts with `start`.
  std::size_t Count(const std::string& channel, const std::string& start) const {
    // The channel and ": " are part of the search text, so `start` has to open the message. It is
    // a prefix: "section HOME" also counts "section HOME from=HOME".
    std::size_t n = 0;
    for (const std::string& line : driver_.Lines(channel)) {
      if (line.find(channel + ": " + start) != std::string::npos) ++n;
    }
    return n;
  }
  bool HeaderShown() { return engine::testing::The(Shell().m_HeaderManager.Get()).GetObject().ActiveSelf(); }
  bool HeroesShown() { return engine::testing::The(Shell().m_3DHeroesContainer.Get()).ActiveSelf(); }
  // Waits for the openers that load first (events, raid entry, profile).
  bool Reaches(SECTIONS section) {
    return Until([&] { return Shell().m_CurrentSection == section; });
  }
};

// Each case switches twice: first to `from`, which sets up the state, then to `to`, which is the
// switch being measured.
TEST_F(MenusSections, ASwitchReleasesShowsAndSendsByTheSectionsItLeavesAndEnters) {
  struct Case {
    const char* name;
    SECTIONS from;
    SECTIONS to;
    // In the table this is 1 when the raid entry is left for home or events and when it is entered
    // from events, and 0 for the other pairs.
    std::size_t raidEntryUnloads;
    bool headerBefore;
    bool headerAfter;
    bool heroes;
  };
  // The header after a switch can depend on the section left: a shop item keeps it shown when
  // coming from home and hidden when coming from the profile. That is why a case states the header
  // both before and after.
  const Case cases[] = {
      {"raid entry to home", SECTIONS::RAID_ENTRY, SECTIONS::HOME, 1, false, true, false},
      {"events to raid entry", SECTIONS::EVENTS, SECTIONS::RAID_ENTRY, 1, true, false, false},
      {"raid entry to events", SECTIONS::RAID_ENTRY, SECTIONS::EVENTS, 1, false, true, false},
      {"home to store", SECTIONS::HOME, SECTIONS::STORE, 0, true, true, false},
      {"home to a shop item keeps the header", SECTIONS::HOME, SECTIONS::SHOP_ITEM, 0, true, true, false},
      {"profile to a shop item keeps it hidden", SECTIONS::PROFILE, SECTIONS::SHOP_ITEM, 0, false, false, false},
      {"profile to the ranking keeps it hidden", SECTIONS::PROFILE, SECTIONS::BATTLE_TO_MASTER, 0, false, false, false},
      {"home to team selection", SECTIONS::HOME, SECTIONS::CHARACTER_SELECTION, 0, true, false, true},
      {"team selection to collection", SECTIONS::CHARACTER_SELECTION, SECTIONS::COLLECTION, 0, false, true, false},
  };
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  // The profile's on-demand section is there for the cases that start in it.
  shell.SetProfileSection();
  ASSERT_TRUE(Reaches(SECTIONS::PROFILE));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell.SetCurrentSection(c.from);
    ASSERT_EQ(shell.m_CurrentSection, c.from);
    ASSERT_EQ(HeaderShown(), c.headerBefore);
    // Placed after the switch to `from`, whose own section and memory lines would otherwise be
    // counted too.
    driver_.Mark();
    shell.SetCurrentSection(c.to);
    EXPECT_EQ(shell.m_CurrentSection, c.to);
    EXPECT_EQ(shell.m_PreviousSection, c.from);
    EXPECT_EQ(Count("memory", "OnRaidEntryUnload"), c.raidEntryUnloads);
    EXPECT_EQ(HeaderShown(), c.headerAfter);
    EXPECT_EQ(HeroesShown(), c.heroes);
    // One line per switch; a second would mean that the section was entered twice.
    EXPECT_EQ(Count("menus", "section " + std::string(SectionName(c.to))), 1u);
  }
}

// Unlike the store opener, the home opener goes through a full switch even when home is already
// current, so the previous section becomes HOME and the screen event is sent again.
TEST_F(MenusSections, HomeAgainRefreshesTheHeaderSendsTheScreenAndIsItsOwnPrevious) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  driver_.Mark();
  shell.SetHomeSection(false);
  EXPECT_EQ(shell.m_PreviousSection, SECTIONS::HOME);
  EXPECT_EQ(Count("tracking", "SendTrackingEvent SCREEN_HOME"), 1u);
  EXPECT_EQ(Count("menus", "section HOME from=HOME"), 1u);
}

TEST_F(MenusSections, APendingRateUsTextShowsItsPopupOnTheFirstHomeSwitchOnly) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  // Set after the start, because the home switch of the set-up itself could otherwise use the text
  // up before the mark.
  GameUtils::GetPlayerData()->m_RateUsPopupDescription = "Enjoying the fights?";
  driver_.Mark();
  Shell().SetHomeSection(false);
  // Closes the first popup, so that a popup still open cannot be the reason why the second switch
  // shows none.
  Popups().CloseAllPopups();
  Shell().SetHomeSection(false);
  const std::vector<std::string> shown = driver_.PopupsShown();
  // rfind at position 0 is a prefix test: only lines that begin with "show RATE_US" count.
  EXPECT_EQ(
      std::count_if(shown.begin(), shown.end(), [](const std::string& s) { return s.rfind("show RATE_US", 0) == 0; }),
      1);
  // Showing the popup consumes the text, which is what keeps it from coming back.
  EXPECT_FALSE(GameUtils::GetPlayerData()->m_RateUsPopupDescription.has_value());
}

// Opens the profile three times: the second opening has to reuse the object of the first, and the
// third, after the section was destroyed, has to load one again.
TEST_F(MenusSections, TheProfileIsLoadedOnceUntilItsSectionIsDestroyed) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  shell.SetProfileSection();
  ASSERT_TRUE(Reaches(SECTIONS::PROFILE));
  engine::Object* first = shell.m_SectionObjects[static_cast<std::size_t>(SECTIONS::PROFILE)].Get();
  ASSERT_NE(first, nullptr);
  shell.SetHomeSection(false);
  shell.SetProfileSection();
  ASSERT_TRUE(Reaches(SECTIONS::PROFILE));
  EXPECT_EQ(shell.m_SectionObjects[static_cast<std::size_t>(SECTIONS::PROFILE)].Get(), first);
  // Leaves the profile first, so the section destroyed next is not the current one.
  shell.SetHomeSection(false);
  shell.DestroyOnDemandSection(static_cast<int>(SECTIONS::PROFILE));
  // Gives the destruction a frame to take effect before the section is asked about.
  harness_.Step();
  EXPECT_FALSE(shell.IsOnDemandLoaded(SECTIONS::PROFILE));
  shell.SetProfileSection();
  ASSERT_TRUE(Reaches(SECTIONS::PROFILE));
  engine::Object* second = shell.m_SectionObjects[static_cast<std::size_t>(SECTIONS::PROFILE)].Get();
  EXPECT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_NE(shell.ProfileManager(), nullptr);
}

// The sections in `opened` are entered in order, which makes the last one current and the one
// before it previous. With STORE, PROFILE the back action returns to STORE, but with HOME,
// RAID_ENTRY it goes to EVENTS, so the previous section does not decide in each case.
TEST_F(MenusSections, BackLeadsByTheSectionAndWhereItWasOpenedFrom) {
  struct Case {
    const char* name;
    std::vector<SECTIONS> opened;  // in order; the last is current
    SECTIONS after;
  };
  const Case cases[] = {
      {"profile after the store", {SECTIONS::STORE, SECTIONS::PROFILE}, SECTIONS::STORE},
      {"profile after the collection", {SECTIONS::COLLECTION, SECTIONS::PROFILE}, SECTIONS::COLLECTION},
      {"profile after home", {SECTIONS::HOME, SECTIONS::PROFILE}, SECTIONS::HOME},
      {"team selection after the raid entry",
       {SECTIONS::RAID_ENTRY, SECTIONS::CHARACTER_SELECTION},
       SECTIONS::RAID_ENTRY},
      {"team selection after home", {SECTIONS::HOME, SECTIONS::CHARACTER_SELECTION}, SECTIONS::HOME},
      {"raid entry", {SECTIONS::HOME, SECTIONS::RAID_ENTRY}, SECTIONS::EVENTS},
      {"a shop item", {SECTIONS::STORE, SECTIONS::SHOP_ITEM}, SECTIONS::STORE},
      {"store", {SECTIONS::HOME, SECTIONS::STORE}, SECTIONS::HOME},
      {"home", {SECTIONS::STORE, SECTIONS::HOME}, SECTIONS::HOME},
  };
  // Past the raid entry's first visit, whose overlay the first back closes.
  nlohmann::json player = Completed();
  // The flag is added to the bits Completed() already has; assigning the mask alone would drop the
  // others.
  player["m_AccountFlags"] = player["m_AccountFlags"].get<int>() | Model::Mask(Model::AccountFlag::RAIDS);
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  MenusManager& shell = Shell();
  // Loads the on-demand profile once, so the cases can enter it with a plain SetCurrentSection.
  shell.SetProfileSection();
  ASSERT_TRUE(Reaches(SECTIONS::PROFILE));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (SECTIONS section : c.opened) shell.SetCurrentSection(section);
    shell.OnGoBack();
    // Awaited rather than compared directly, as the back action may lead through an opener that
    // loads first.
    EXPECT_TRUE(Reaches(c.after)) << SectionName(shell.m_CurrentSection);
  }
}

// A section is what its registration says: the guild registered again as
// a section without an opener of its own, on demand, without the header
// strip or bar and with its back to the store, is loaded, placed, opened and
// left by those options alone.
TEST_F(MenusSections, ASectionIsLoadedPlacedOpenedAndLeftAsItsRegistrationSays) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  engine::Engine& e = harness_.GetEngine();
  const SectionRegistration& guild = engine::testing::The(RegisteredSection(e, SECTIONS::GUILD), "the guild");
  // Registered again before the menus open, so the set-up already works with the new options. The
  // layout is taken over from the guild's present registration and only the options differ.
  RegisterSection(
      e, SECTIONS::GUILD, guild.layout,
      {.header = false, .onDemand = true, .headerBar = SectionHeaderBar::Hidden, .back = {.to = SECTIONS::STORE}});
  ASSERT_TRUE(OpenMenus());
  MenusManager& shell = Shell();
  // A function rather than a stored pointer: the slot is empty now and is filled only when the
  // section is first opened.
  const auto object = [&shell] { return shell.m_SectionObjects[static_cast<std::size_t>(SECTIONS::GUILD)].Get(); };
  EXPECT_EQ(object(), nullptr) << "an on-demand section waits for its first opening";
  EXPECT_FALSE(shell.IsOnDemandLoaded(SECTIONS::GUILD));
  shell.SetSection(SECTIONS::GUILD);
  ASSERT_TRUE(Reaches(SECTIONS::GUILD));
  EXPECT_TRUE(shell.IsOnDemandLoaded(SECTIONS::GUILD));
  // With the header option off, the section is placed in the container for sections without a
  // header.
  EXPECT_EQ(engine::testing::The(object(), "the guild's section").Parent(), shell.m_ContainerSectionsNoHeader.Get());
  EXPECT_FALSE(HeaderShown());
  // The guild was opened from home, so arriving in the store comes from its back option and not
  // from the previous section. The header returns with the store.
  shell.OnGoBack();
  EXPECT_TRUE(Reaches(SECTIONS::STORE)) << SectionName(shell.m_CurrentSection);
  EXPECT_TRUE(HeaderShown());
}

TEST_F(MenusSections, BackHomeFromTeamSelectionShowsTheTolkIdRewardOnce) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  // Set after the start, because the set-up also calls ShowTolkIdPopupOnce when it opens home and
  // could use the preference up.
  harness_->GetPrefs().SetInt("Show_TolkID_Popup", 1);
  driver_.Mark();
  // The second round takes the same way with the preference already back at 0, so a count of 1
  // proves that the popup is not repeated.
  for (int i = 0; i < 2; ++i) {
    shell.SetCharacterSelectionSection(PlayMode::ARENA);
    shell.OnGoBack();
    Popups().CloseAllPopups();
  }
  const std::vector<std::string> shown = driver_.PopupsShown();
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const std::string& s) { return s.rfind("show TOLKID_REWARD", 0) == 0; }),
            1);
  EXPECT_EQ(harness_->GetPrefs().GetInt("Show_TolkID_Popup"), 0);
}

// Compares each slot of the shell with the component on the section's object, then destroys the
// object to see that the slot lets go of it.
TEST_F(MenusSections, TheShellHoldsTheScreensOfItsSectionsWhileTheyLive) {
  struct Case {
    const char* name;
    SECTIONS section;
    // What the shell's slot holds, and the screen on the section's object.
    std::function<const void*(const MenusManager&)> held;
    std::function<const void*(const engine::Object&)> onObject;
  };
  const Case cases[] = {
      {"the collection", SECTIONS::COLLECTION,
       [](const MenusManager& shell) -> const void* { return shell.m_CollectionManager.Get(); },
       [](const engine::Object& object) -> const void* { return object.Get<CollectionScreenLinks>(); }},
      {"the team selection", SECTIONS::CHARACTER_SELECTION,
       [](const MenusManager& shell) -> const void* { return shell.m_CharacterSelectionManager.Get(); },
       [](const engine::Object& object) -> const void* { return object.Get<TeamSelectionLinks>(); }},
      {"the leaderboard", SECTIONS::BATTLE_TO_MASTER,
       [](const MenusManager& shell) -> const void* { return shell.m_BattleToMasterManager.Get(); },
       [](const engine::Object& object) -> const void* { return object.Get<LeaderboardLinks>(); }},
  };
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  for (const Case& c : cases) {
    engine::Object& object =
        engine::testing::The(shell.m_SectionObjects[static_cast<std::size_t>(c.section)].Get(), c.name);
    ASSERT_NE(c.onObject(object), nullptr) << c.name;
    EXPECT_EQ(c.held(shell), c.onObject(object)) << c.name;
    // Only this case's section is destroyed, which leaves the objects of the cases after it
    // untouched.
    harness_->DestroyNow(object);
    EXPECT_EQ(c.held(shell), nullptr) << c.name << ": a gone screen is let go";
  }
}

// Needs two back actions: the first is taken by the screen itself and only the second leaves the
// section.
TEST_F(MenusSections, AScreenThatKeepsItselfOpenKeepsTheSection) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  shell.SetCollectionSection();
  // An open emote group keeps the collection: the back action closes it.
  CollectionHandler& collection = engine::testing::The(CollectionOf(shell), "the collection");
  // Opens an emote group and hides the full list, the state in which the collection has something
  // of its own to close.
  collection.OnEmotesClicked();
  collection.ShowAllEmotesPanel(false);
  driver_.Mark();
  shell.OnGoBack();
  // A refused back leaves both sections as they were and journals the refusal instead of a switch.
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::COLLECTION);
  EXPECT_EQ(shell.m_PreviousSection, SECTIONS::HOME);
  EXPECT_EQ(Count("menus", "back COLLECTION refused"), 1u);
  EXPECT_EQ(Count("menus", "section"), 0u);
  EXPECT_TRUE(engine::testing::The(collection.m_AllEmotesPanel.Get()).ActiveSelf()) << "the full list is back";
  shell.OnGoBack();
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
}

// Had the opener run a full switch, the previous section would now be STORE; it stays HOME and
// neither channel gets a line.
TEST_F(MenusSections, TheStoreOpenerChangesNothingWhileTheStoreIsCurrent) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  shell.SetStoreSection(ShopTab::FEATURED);
  ASSERT_EQ(shell.m_CurrentSection, SECTIONS::STORE);
  driver_.Mark();
  shell.SetStoreSection(ShopTab::FEATURED);
  EXPECT_EQ(shell.m_PreviousSection, SECTIONS::HOME);
  EXPECT_TRUE(driver_.Lines("menus").empty());
  EXPECT_TRUE(driver_.Lines("tracking").empty());
}

TEST_F(MenusSections, BeforeTheTutorialsEndTheStoreRefusesWithTheLockText) {
  nlohmann::json player = Completed();
  // Replaces the flags of the completed player by a single one, so the later tutorials count as
  // not done.
  player["m_AccountFlags"] = Model::Mask(Model::AccountFlag::TUTO_01);
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  MenusManager& shell = Shell();
  driver_.Mark();
  shell.SetStoreSection(ShopTab::FEATURED);
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
  const std::vector<std::string> banner = driver_.Lines("ui.banner");
  // Checked before its text is read, so that a missing banner ends the test here instead of
  // indexing an empty list.
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_NE(banner[0].find(GameUtils::GetTranslation(TutorialLockTextId())), std::string::npos);
  EXPECT_NE(banner[0].find("duration=2.5"), std::string::npos);
}

TEST_F(MenusSections, AStoreTabOpenerDoesNothingDuringAMenusTutorial) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  // Sets the stage directly instead of launching a tutorial, which is enough to make the opener
  // refuse.
  engine::testing::The(shell.m_TutorialManager).m_TutorialStage = 1;
  shell.SetRuneStore();
  // Lets a few frames pass, as the opener could otherwise still be on its way when the section is
  // compared.
  harness_.Step(3);
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
  // The same call works once the stage is 0 again, so the refusal above came from the tutorial and
  // not from the store.
  engine::testing::The(shell.m_TutorialManager).m_TutorialStage = 0;
  shell.SetRuneStore();
  EXPECT_TRUE(Reaches(SECTIONS::STORE));
}

// One player and the expected answer: `completed` picks the account flags, `chests` lists the ids
// the player owns, and `refused` tells whether the opener should turn the player away.
struct ChestCase {
  const char* name;
  bool completed;
  std::vector<const char*> chests;
  bool refused;
};

class ChestRoom : public MenusSections, public ::testing::WithParamInterface<ChestCase> {};

// chest_0040 is a tutorial chest, chest_0001 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChestRoom,
    ::testing::Values(ChestCase{"NoChest", true, {}, true}, ChestCase{"AChest", true, {"chest_0001"}, false},
                      ChestCase{"BeforeTheTutorialsEndAnOrdinaryChest", false, {"chest_0001"}, true},
                      ChestCase{"BeforeTheTutorialsEndATutorialChest", false, {"chest_0040"}, false}),
    [](const ::testing::TestParamInfo<ChestCase>& tested) { return std::string(tested.param.name); });

// An empty list is refused even for a completed player. Before the tutorials end the kind matters
// too: chest_0001 is refused and chest_0040 accepted.
TEST_P(ChestRoom, NeedsAChestOfTheKindThePlayerMayOpen) {
  const ChestCase& c = GetParam();
  nlohmann::json player = Completed();
  if (!c.completed) player["m_AccountFlags"] = Model::Mask(Model::AccountFlag::TUTO_01);
  // Starts from an empty array, so the player owns exactly the chests of the case and none that
  // Completed() may bring.
  player["m_Chests"] = nlohmann::json::array();
  // The double braces build an object with one key, such as {"m_ChestId": "chest_0001"}, rather
  // than an array of two strings.
  for (const char* id : c.chests) player["m_Chests"].push_back({{"m_ChestId", id}});
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  driver_.Mark();
  Shell().SetChestSection();
  const std::vector<std::string> banner = driver_.Lines("ui.banner");
  // A refusal shows as one banner by the time the call returns; an accepted opening must not show
  // any.
  ASSERT_EQ(banner.size(), c.refused ? 1u : 0u);
  if (c.refused) {
    EXPECT_NE(banner[0].find(GameUtils::GetTranslation("MAIN_MENU/TID_DONT_HAVE_ANY_CHESTS")), std::string::npos);
  } else {
    // An accepted opening is recognised by a line on the scene channel, which may take some frames
    // to appear.
    EXPECT_TRUE(Until([&] { return driver_.Lines("scene").size() > 0; }));
  }
}

}  // namespace
}  // namespace menus
