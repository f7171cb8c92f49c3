// The header's two store shortcuts (elemental crystals, runes): refused
// before the tutorial's end and during the menus tutorial, and from the
// hero details they step back out one frame at a time before the store
// opens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/manager_access.h"

#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "menus/header/header_layout.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/hero_details/popup_character_details_handler.h"
#include "menus/testing/hero_details_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/account_flags.h"

namespace menus {
namespace {

using C = HeaderControls;
using engine::testing::The;

const char* const kShortcuts[] = {C::kElementalCrystals, C::kRunes};

class StoreShortcuts : public menus_testing::HeroDetailsFixture {
 protected:
  MainMenuHeaderManager& Header() { return The(Shell().m_HeaderManager.Get(), "the header"); }
  // The shortcut pressed as its button does.
  void Press(const std::string& shortcut) {
    if (shortcut == C::kElementalCrystals) {
      Header().OnECButtonClicked();
    } else {
      Header().OnRunesButtonClicked();
    }
  }
  void ExpectEachRefused() {
    for (const char* shortcut : kShortcuts) {
      SCOPED_TRACE(shortcut);
      driver_.Mark();
      Press(shortcut);
      harness_.Step(3);
      EXPECT_TRUE(BannerSaysLocked());
      EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
    }
  }
  bool BannerSaysLocked() {
    const std::vector<std::string> lines = driver_.Lines("ui.banner");
    return lines.size() == 1 && lines[0].find(GameUtils::GetTranslation(TutorialLockTextId())) != std::string::npos;
  }
};

TEST_F(StoreShortcuts, FromTheHomeEachOpensTheStore) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  for (const char* shortcut : kShortcuts) {
    SCOPED_TRACE(shortcut);
    Shell().SetHomeSection(false);
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(std::string(C::kButtons) + "/" + shortcut));
    EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::STORE; }));
    EXPECT_TRUE(driver_.Lines("ui.banner").empty());
    // The store takes input back once its shop is built.
    ASSERT_TRUE(Until([] { return GameUtils::CanProcessInput(); }));
  }
}

TEST_F(StoreShortcuts, EachIsRefusedBeforeTheTutorialsEnd) {
  nlohmann::json player = Completed();
  player["m_AccountFlags"] = Model::Mask(Model::AccountFlag::TUTO_01);
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  ExpectEachRefused();
}

TEST_F(StoreShortcuts, EachIsRefusedDuringTheMenusTutorial) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  TutorialMenusManager& tutorial = The(Shell().m_TutorialManager.Get());
  tutorial.m_TutorialStage = 1;
  ExpectEachRefused();
  tutorial.m_TutorialStage = 0;
}

TEST_F(StoreShortcuts, FromTheHeroDetailsEachStepsBackAFrameAtATimeThenOpensTheStore) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(WithHeroes()));
  for (const char* shortcut : kShortcuts) {
    SCOPED_TRACE(shortcut);
    PopupCharacterDetailsHandler& details = Open("hero_0001");
    engine::Object& lore = The(details.m_ContainerLorePanel.Get());
    engine::Object& info = The(details.m_ContainerPanelHeroInfo.Get());
    lore.SetActive(true);
    info.SetActive(true);
    Press(shortcut);
    // The first back step runs at once, the next one a frame later.
    EXPECT_FALSE(lore.ActiveSelf());
    EXPECT_TRUE(info.ActiveSelf());
    EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::CHARACTER_DETAILS);
    harness_.Step();
    EXPECT_FALSE(info.ActiveSelf());
    EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::CHARACTER_DETAILS);
    EXPECT_TRUE(Until([&] { return Shell().m_CurrentSection == SECTIONS::STORE; }));
  }
}

}  // namespace
}  // namespace menus
