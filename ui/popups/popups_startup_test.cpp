// The popups manager on the way to the log-in scene: the UI layer's
// registration puts it in the root's place and core's slots, the shell
// shows its popups through it, and every scene load brings that scene's
// popups and closes the settings popup.
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "net/session/session_slots.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/popups_control.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/testing/stand_in_popups.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popups_manager.h"
#include "ui/register_managers.h"
#include "ui/testing/screen_snapshot.h"

namespace ui {

namespace {

class PopupsStartup : public shell_testing::StartupTest {
 protected:
  bool ReachLogin(shell::PersistentManagers& root) {
    const bool reached = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
    if (!reached) harness_.GetJournal().Print(std::cerr);
    return reached;
  }
};

// Stands in for the settings popup's handler: counts the forced closes.
struct CountingSettings : SettingsBaseSlot {
  int closes = 0;
  void ForceCompleteClose() override { ++closes; }
  bool IsShown() const override { return false; }
  void OptionsTab() override {}
};

TEST_F(PopupsStartup, TheRealManagerTakesThePopupsPlaceAndShowsTheShellsPopups) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(ReachLogin(root));
  engine::Engine& engine = harness_.GetEngine();
  auto* popups = dynamic_cast<PopupsManager*>(root.m_PopupsManager.Get());
  ASSERT_NE(popups, nullptr);
  EXPECT_TRUE(popups->m_IsLoaded);
  EXPECT_EQ(root.GetObject().Get<shell_testing::StandInPopups>(), nullptr);
  EXPECT_EQ(SlotsOf(engine).popups.Get(), popups);
  EXPECT_EQ(shell::CurrentPopups(engine), popups);
  EXPECT_NE(dynamic_cast<PersistentUIManager*>(SlotsOf(engine).persistentUi.Get()), nullptr);
  // The shipped configuration: the confirmation is loaded with the
  // persistent scene, before any scene needs it.
  EXPECT_NE(popups->GetPopupByType(PopupKind::CONFIRMATION), nullptr);
  EXPECT_EQ(harness_.GetJournal().Count("game", "Trying to load popup"), 0u);

  // The shell's confirmation: texts translated, a background click ignored
  // when asked, the button's action run.
  int retries = 0;
  shell::CurrentPopups(engine)->ShowConfirmation(
      {"ERROR/TID_CONNECTION_LOST", "ERROR/TID_CHECK_CONNECTION", "POPUPS/TID_TEXT_RETRY", "MISC/TID_BUTTON_CLOSE",
       [&] { ++retries; }, nullptr},
      true);
  const std::vector<shell::PopupsControl::ShownPopup> shown = shell::CurrentPopups(engine)->ShownPopups();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, "CONFIRMATION");
  EXPECT_EQ(shown[0].text, GameUtils::GetTranslationOrTerm("ERROR/TID_CHECK_CONNECTION"));
  EXPECT_NE(shown[0].title, "");
  EXPECT_EQ(harness_.GetJournal().Find("ui.popups", "show CONFIRMATION").back().Field("title"), shown[0].title);
  // The stack as a picture, when SKARNHOLD_UI_SNAPSHOTS names a folder.
  popups->Show<ui::PopupGenericInfoHandler>(ui::PopupKind::GENERIC_INFO, "News", "Patch notes");
  shell::CurrentPopups(engine)->ShowConfirmation(
      {"ERROR/TID_CONNECTION_LOST", "ERROR/TID_CHECK_CONNECTION", "POPUPS/TID_TEXT_RETRY", "MISC/TID_BUTTON_CLOSE",
       [&] { ++retries; }, nullptr},
      true);
  ASSERT_TRUE(harness_.Step());
  ui_testing::WriteScreenSnapshot(engine, ui_testing::CurrentTestName());
  popups->ClosePopup(PopupKind::GENERIC_INFO);
  auto* confirmation = popups->GetPopupByType(PopupKind::CONFIRMATION)->Get<PopupConfirmationHandler>();
  ASSERT_NE(confirmation, nullptr);
  confirmation->OnBackgroundClicked();
  EXPECT_TRUE(popups->IsPopupShown(PopupKind::CONFIRMATION));
  confirmation->ClickConfirm();
  EXPECT_EQ(retries, 1);
  EXPECT_TRUE(shell::CurrentPopups(engine)->ShownPopups().empty());

  // The session's screens: the hard block and a queued confirmation.
  net::ServerDataScreens* screens = net::SessionSlotsOf(engine).screens.Get();
  ASSERT_NE(screens, nullptr);
  screens->SetHardInputBlock(true);
  EXPECT_FALSE(GameUtils::CanProcessInput());
  screens->SetHardInputBlock(false);
  screens->EnqueueConfirmation("POPUPS/TID_INFORMATION", "Last season's rewards", "", "MISC/TID_BUTTON_CONTINUE");
  EXPECT_TRUE(popups->OpenQueuedPopup(false));
  const std::vector<shell::PopupsControl::ShownPopup> queued = popups->ShownPopups();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].text, "Last season's rewards");
  EXPECT_FALSE(queued[0].title.empty());
  popups->CloseAllPopups();
  ASSERT_TRUE(harness_.Step(2));

  // After the next scene's load its popups are loaded and the settings
  // popup is closed at once.
  auto* persistentUi = dynamic_cast<PersistentUIManager*>(root.m_PersistentUIManager.Get());
  ASSERT_NE(persistentUi, nullptr);
  CountingSettings settings;
  persistentUi->m_SettingsBase.Fill(settings);
  shell::GameSceneManager* scenes = root.m_GameScenesManager.Get();
  ASSERT_NE(scenes, nullptr);
  scenes->LoadMenusScene(false, shell::TreasureRoomMode::NORMAL);
  ASSERT_TRUE(StepUntil([&] { return scenes->IsMenusLoaded(); }));
  EXPECT_EQ(settings.closes, 1);
  // The persistent UI is set up for the menus: the UI camera goes off.
  const engine::Camera* uiCamera = root.m_UICamera.Get();
  ASSERT_NE(uiCamera, nullptr);
  EXPECT_FALSE(uiCamera->GetObject().ActiveSelf());
  // Its canvases: the root's own one and a camera-space one of its own,
  // switched off in the menus.
  EXPECT_EQ(persistentUi->m_CanvasCommon.Get(), root.GetObject().FindChild("PersistentCanvas"));
  EXPECT_NE(persistentUi->m_MainCanvas.Get(), nullptr);
  const engine::Canvas* cameraCanvas = persistentUi->m_CameraCanvas.Get();
  ASSERT_NE(cameraCanvas, nullptr);
  EXPECT_FALSE(cameraCanvas->Enabled());
  EXPECT_NE(popups->GetPopupByType(PopupKind::RAID_ATTACK), nullptr) << "a popup of the menus";
  persistentUi->m_SettingsBase.Clear();
}

}  // namespace

}  // namespace ui
