// The hero cheats' developer panel on the collection screen: F9 shows it,
// its buttons give hero orbs and post the unlock chain, F9 hides it again.
// Every build runs it: a developer build's collection layout places the
// panel, any other build's test places it there as that layout does (the
// client's own collection screen without it is the screens test's).
#include <gtest/gtest.h>

#include "menus/collection/collection_handler.h"
#include "menus/frame/menus_manager.h"
#include "menus/hero_cheats/debug_hero_cheats_panel.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {
namespace {

class HeroCheatsPanel : public menus_testing::MenusShellFixture {};

TEST_F(HeroCheatsPanel, FNineShowsThePanelWhoseButtonsGiveOrbsAndPostTheUnlockChain) {
  using C = HeroCheatsPanelControls;
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  Shell().SetCollectionSection();
  harness_.Step();
  auto* collection = harness_->FindFirst<CollectionHandler>();
  ASSERT_NE(collection, nullptr);
  if (harness_->FindByName(C::kPanel) == nullptr) BuildHeroCheatsPanel(collection->GetObject(), collection->m_Cheats);
  EXPECT_FALSE(driver_.Shown(C::kPanel)) << "hidden until F9";
  ASSERT_TRUE(driver_.Key("f9"));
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
}

}  // namespace
}  // namespace menus
