// The hero cheats' developer panel on the collection screen: F9 shows it in
// a developer build, whose buttons give hero orbs and post the unlock
// chain; a release build has no panel and F9 changes nothing there.
#include <gtest/gtest.h>

#include "menus/collection/debug_hero_cheats_panel.h"
#include "menus/shell/menus_manager.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

class HeroCheatsPanel : public menus_testing::MenusShellFixture {};

TEST_F(HeroCheatsPanel, FNineShowsThePanelOnTheCollectionInADeveloperBuildOnly) {
  StartOnMenus();
  if (HasFatalFailure()) return;
  Shell().SetCollectionSection();
  harness_.Step();
  ASSERT_TRUE(driver_.Key("f9"));
#ifdef SKARNHOLD_DEVELOPER_BUILD
  using C = HeroCheatsPanelControls;
  ASSERT_TRUE(driver_.Shown(C::kPanel));
  const int orbs = GameUtils::GetPlayerData()->m_HeroFragments;
  ASSERT_TRUE(driver_.Tap(C::kFragments));
  EXPECT_EQ(GameUtils::GetPlayerData()->m_HeroFragments, orbs + 100);
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kUnlock));
  EXPECT_TRUE(Until([&] {
    for (const std::string& line : driver_.Lines("http"))
      if (line.find("POST /api/cheats") != std::string::npos) return true;
    return false;
  }));
  ASSERT_TRUE(driver_.Key("f9"));
  EXPECT_FALSE(driver_.Shown(C::kPanel));
#else
  EXPECT_EQ(harness_->FindByName("HeroCheats"), nullptr);
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::COLLECTION);
#endif
}

}  // namespace
}  // namespace menus
