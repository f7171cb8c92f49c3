// The menu shell's set-up after the menus scene loads, over the whole
// client start-up: the sections it instantiates, the team on the
// pedestals, the section it opens and the lines it journals.
#include "menus/frame/menus_manager.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/testing/the.h"
#include "menus/frame/character_visor.h"
#include "menus/hero_scene/hero_unlocked_timeline_controller.h"
#include "menus/menus_content.h"
#include "menus/testing/menus_shell_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/scenes/game_scene_manager.h"

namespace menus {
namespace {

using engine::testing::The;
using Fixture = menus_testing::MenusShellFixture;

// Brings up the menus through the shared fixture and checks what the set-up and its after-load
// task leave behind: the open section, the ids on the pedestals and the journal lines. A test
// either starts on the menus in one call or takes the client start, the player and the menus scene
// separately, to queue unlocks or script a failed load in between. Loads and cutscenes span
// frames, so their results are awaited with Until.
class MenusSetup : public Fixture {};

TEST_F(MenusSetup, ACompletedPlayerEndsOnHomeWithTheTeamReversedOnThePedestals) {
  ASSERT_NO_FATAL_FAILURE(StartOnMenus());
  MenusManager& shell = Shell();
  EXPECT_TRUE(shell.m_IsLoaded);
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
  EXPECT_EQ(shell.VisorVariantIds(),
            (std::vector<std::string>{"hero_0003_variant_01", "hero_0002_variant_01", "hero_0001_variant_01"}));
  // After this reload the team stands in its own order: hero_0001 moves to the place where the
  // set-up had put hero_0003.
  shell.ReloadHeroes(false);
  EXPECT_TRUE(Until([&] {
    const CharacterVisorHandler* first = shell.m_CharacterVisorHandlers[0].Get();
    return first != nullptr && !first->m_LoadingHero;
  }));
  EXPECT_EQ(shell.VisorVariantIds(),
            (std::vector<std::string>{"hero_0001_variant_01", "hero_0002_variant_01", "hero_0003_variant_01"}));
  // A single line also shows that reloading the heroes did not switch the section again.
  EXPECT_EQ(harness_.GetJournal().Count("menus", "section HOME"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("menus", "loaded section=HOME"), 1u);
}

TEST_F(MenusSetup, QueuedHeroUnlocksPlayBeforeTheMenusCountAsLoadedUntilTheTeamSelectionTutorialsHero) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  Model::PlayerData& player = The(GameUtils::GetPlayerData(), "the player");
  // Queued before the menus scene loads, because the after-load task goes through the queue during
  // that load.
  for (const char* id : {"hero_0007", "hero_0003", "hero_0008"}) player.EnqueueUnlockedHero(id);
  The(harness_->FindFirst<shell::GameSceneManager>()).LoadMenusScene(false, shell::TreasureRoomMode::NORMAL);
  for (const char* id : {"hero_0007", "hero_0003"}) {
    SCOPED_TRACE(id);
    // Waiting for m_ClickToSkip keeps the tap below from coming before the cutscene can be
    // skipped.
    ASSERT_TRUE(Until([&] {
      const MenusManager* shell = MenusManager::Current();
      const HeroUnlockedTimelineController* c =
          shell != nullptr ? HeroTimelineControllerOf(harness_.GetEngine()) : nullptr;
      return Popups().IsPopupShown(ui::PopupKind::HERO_UNLOCKED) && c != nullptr && c->m_ClickToSkip;
    }));
    EXPECT_EQ(harness_.GetJournal().Count("menus.cutscene", std::string("start UNLOCK ") + id), 1u);
    EXPECT_FALSE(Shell().m_IsLoaded) << "the menus count as loaded after the cutscenes";
    EXPECT_FALSE(The(Shell().m_ContainerHeader.Get()).ActiveSelf()) << "the header hides meanwhile";
    EXPECT_TRUE(Shell().m_PlayingHeroUnlockedCutscene);
    harness_.Tap(engine::Vec2{960.0f, 540.0f});
    harness_.Step(3);
  }
  ASSERT_TRUE(Until([&] { return Shell().m_IsLoaded; }));
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::HERO_UNLOCKED));
  EXPECT_TRUE(The(Shell().m_ContainerHeader.Get()).ActiveSelf());
  EXPECT_TRUE(The(Shell().m_Canvas.Get()).ActiveSelf());
  EXPECT_EQ(harness_.GetJournal().Count("menus.cutscene", "start UNLOCK hero_0008"), 0u);
  EXPECT_EQ(The(GameUtils::GetPlayerData()).PeekPendingHeroUnlock(), std::optional<std::string>("hero_0008"))
      << "the heroes after it wait for a later load";
  EXPECT_EQ(The(Shell().m_TutorialManager.Get()).StartedStage(), "SelectHeroStage");
}

// The set-up reverses the team, so the missing third member lands in front: hero_0001, hero_0002,
// none becomes "-", hero_0002, hero_0001.
TEST_F(MenusSetup, ATeamOfTwoLeavesTheFirstPedestalEmpty) {
  nlohmann::json player = Completed();
  player["m_HeroTeam"] = {kTeam[0], kTeam[1]};
  ASSERT_NO_FATAL_FAILURE(StartOnMenus(player));
  EXPECT_EQ(Shell().VisorVariantIds(), (std::vector<std::string>{"-", "hero_0002_variant_01", "hero_0001_variant_01"}));
}

// A failed load still lowers the pending count, which is what lets the set-up get past its wait
// and open home.
TEST_F(MenusSetup, ASectionThatFailsToLoadIsNamedAndTheSetUpStillEndsOnHome) {
  ASSERT_NO_FATAL_FAILURE(StartClient());
  // The address depends on the platform, so both variants are scripted, and this happens before
  // the menus open and request them.
  for (bool mobile : {false, true}) {
    harness_->Facility<engine::Assets>().Script(SectionAddress(SECTIONS::GUILD, mobile), {1, true});
  }
  ASSERT_NO_FATAL_FAILURE(LoadPlayer(Completed()));
  ASSERT_TRUE(OpenMenus());
  MenusManager& shell = Shell();
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
  EXPECT_EQ(harness_.GetJournal().Count("menus", "section GUILD failed to load"), 1u);
  // Its opener stays where it is.
  shell.SetGuildSection();
  EXPECT_EQ(shell.m_CurrentSection, SECTIONS::HOME);
}

}  // namespace
}  // namespace menus
