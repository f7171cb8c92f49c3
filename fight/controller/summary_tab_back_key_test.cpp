// The back key in a fight goes first to the summary tab: shown, it is
// hidden and nothing else answers the key; hidden, the key goes on to the
// fight's own back behaviour (the settings).
#include <gtest/gtest.h>

#include "account/testing/menus_fixture.h"
#include "engine/testing/the.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/testing/gameplay_scene.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "ui/popups/popup_kind.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace {

using engine::testing::The;

class SummaryTabBackKey : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    // The menus build the settings: a bare window stands in.
    StartToLogin([](shell::PersistentManagers& root) {
      ui::RegisterPopup(root.GetObject(), ui::PopupKind::SETTINGS_BASE,
                        ui::BarePopupLayout(ui::PopupKind::SETTINGS_BASE),
                        {.scene = ui::PopupScene::PERSISTENT_SCENE, .priority = true});
    });
    LoadPlayer(Returning());
    scene_ = fight_testing::BuildGameplayScene(harness_.GetEngine(), Raid::SimulationType::RAID_PVE);
    // The scene manager's record of the shown scene, as a finished load of
    // the fight leaves it.
    The(harness_->FindFirst<shell::GameSceneManager>()).m_CurrentScene = shell::GameSceneManager::SCENE::GAMEPLAY;
    driver_.Step();
  }

  fight_testing::GameplayScene scene_;
};

TEST_F(SummaryTabBackKey, TheKeyHidesTheShownTabAndOnlyThat) {
  engine::Object& tab = The(scene_.summaryTab).GetObject();
  tab.SetActive(true);
  driver_.Mark();
  ASSERT_TRUE(driver_.Key("escape"));
  EXPECT_FALSE(tab.ActiveSelf());
  EXPECT_TRUE(driver_.PopupsShown().empty()) << "the key went no further";

  // With the tab hidden the same key opens the fight's settings.
  ASSERT_TRUE(driver_.Key("escape"));
  EXPECT_FALSE(tab.ActiveSelf());
  EXPECT_TRUE(The(ui::PopupsManager::Find(harness_.GetEngine())).IsPopupShown(ui::PopupKind::SETTINGS_BASE));
}

}  // namespace
