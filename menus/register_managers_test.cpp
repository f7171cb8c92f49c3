// The running client's wiring of the menus layer: the start-up with every
// layer registered as the program registers them. The slots the layer owns
// for the engine's life are filled from the start-up; those of the loaded
// menus once the menus scene is there; and log-out reaches the real
// engine-wide skull count and trophy snapshot.
#include "menus/register_managers.h"

#include <gtest/gtest.h>

#include "account/account_popup/home_reset.h"
#include "core/slots/manager_slots.h"
#include "engine/testing/the.h"
#include "menus/home/home_progress.h"
#include "menus/shell/menus_manager.h"
#include "menus/testing/menus_shell_fixture.h"
#include "net/session/session_slots.h"
#include "shell/scenes/menus_scene.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace menus {
namespace {

class MenusWiring : public menus_testing::MenusShellFixture {};

TEST_F(MenusWiring, TheEngineWideSlotsAreFilledFromTheStartUp) {
  StartClient();
  if (HasFatalFailure()) return;
  engine::Engine& engine = harness_.GetEngine();
  ui::MenusController* menus = engine.Facility<ui::ToolkitSlots>().menus.Get();
  ASSERT_NE(menus, nullptr);
  ASSERT_NE(menus->HomeManager(), nullptr);
  EXPECT_NE(menus->HomeManager()->SkullBarHandler(), nullptr);
  EXPECT_NE(net::SessionSlotsOf(engine).badges.Get(), nullptr);
  EXPECT_TRUE(engine.GetScenes().IsRegistered("Menus"));
  // Nothing of the loaded menus yet.
  EXPECT_EQ(SlotsOf(engine).menus.Get(), nullptr);
  EXPECT_EQ(shell::MenusSceneSlot(engine).Get(), nullptr);
}

TEST_F(MenusWiring, TheLoadedShellFillsTheSlotsOfTheMenus) {
  StartOnMenus();
  if (HasFatalFailure()) return;
  engine::Engine& engine = harness_.GetEngine();
  MenusManager& shell = Shell();
  EXPECT_EQ(SlotsOf(engine).menus.Get(), &shell);
  EXPECT_EQ(shell::MenusSceneSlot(engine).Get(), &shell);
  EXPECT_EQ(Popups().m_Menus.Get(), &shell);
  auto* persistentUi = engine.FindFirst<ui::PersistentUIManager>();
  ASSERT_NE(persistentUi, nullptr);
  EXPECT_EQ(persistentUi->m_Menus.Get(), &shell);
  EXPECT_NE(shell.HeaderManager(), nullptr);
  EXPECT_NE(shell.ProgressionButton(), nullptr);
  EXPECT_NE(shell.Canvas(), nullptr);
}

TEST_F(MenusWiring, LogOutForgetsTheRealSkullCountAndTrophySnapshot) {
  StartOnMenus();
  if (HasFatalFailure()) return;
  HomeProgress& progress = HomeProgress::Of(harness_.GetEngine());
  ASSERT_TRUE(progress.HasPlayerELO());
  ASSERT_NE(progress.m_PlayerSkulls, -1);
  account::ForgetHomeProgress();
  EXPECT_EQ(progress.m_PlayerSkulls, -1);
  EXPECT_FALSE(progress.HasPlayerELO());
}

TEST_F(MenusWiring, TheProfileOpensAndClosesThroughTheRealShell) {
  StartOnMenus();
  if (HasFatalFailure()) return;
  MenusNavigation& navigation = engine::testing::The(SlotsOf(harness_.GetEngine()).menus.Get());
  navigation.SetProfileSection();
  ASSERT_TRUE(Until([&] { return navigation.GetCurrentSection() == MenusNavigation::kProfileSection; }));
  ASSERT_NE(navigation.ProfileManager(), nullptr);
  EXPECT_NE(navigation.ProfileManager()->GetProfileOverview(), nullptr);
  navigation.OnGoBack();
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
}

}  // namespace
}  // namespace menus
