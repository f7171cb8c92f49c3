// The start-up with the accounts layer registered: the account popups are
// loaded with their own screens and reached through the popups manager's
// show operations and the persistent UI layer's submit key.
#include "account/screens/account_popups.h"

#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/input_text/popup_ask_input_text_handler.h"
#include "account/nickname/popup_change_nickname.h"
#include "account/register_managers.h"
#include "engine/core/object.h"
#include "shell/root/persistent_managers.h"
#include "shell/testing/startup_fixture.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/register_managers.h"
#include "ui/testing/screen_driver.h"

namespace account {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class AccountStartup : public shell_testing::StartupTest {};

TEST_F(AccountStartup, TheAccountPopupsAreLoadedWithTheirScreensAndReachable) {
  // The configuration is written before the start-up begins.
  WriteServerConfig();
  shell::PersistentManagers& root = Start([](shell::PersistentManagers& r) {
    ui::RegisterManagers(r);
    account::RegisterManagers(r);
  });
  // Start-up counts as finished once the current step has moved past the last one, not when it
  // reaches it.
  const bool reached = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
  // The journal is printed first because the assertion below leaves the test on failure.
  if (!reached) harness_.GetJournal().Print(std::cerr);
  ASSERT_TRUE(reached) << root.CurrentStep() << " " << root.CurrentStepName();

  ui::PopupsManager* popups = ui::PopupsManager::Find(harness_.GetEngine());
  ASSERT_NE(popups, nullptr);
  engine::Object* asker = popups->GetPopupByType(ui::PopupKind::INPUT_ASKER);
  engine::Object* nickname = popups->GetPopupByType(ui::PopupKind::CHANGE_NICKNAME);
  ASSERT_NE(asker, nullptr);
  ASSERT_NE(nickname, nullptr);
  auto* askerHandler = asker->Get<PopupAskInputTextHandler>();
  ASSERT_NE(askerHandler, nullptr);
  EXPECT_NE(nickname->Get<PopupChangeNickname>(), nullptr);

  // Takes one entry per success call, so the comparison at the end checks both the typed text and
  // that the call came exactly once.
  std::vector<std::vector<std::string>> handed;
  popups->Show<PopupAskInputTextHandler>(
      ui::PopupKind::INPUT_ASKER,
      ui::InputRequest{.message = "Message",
                       .placeholders = {"Code"},
                       .onSuccess = [&handed](const std::vector<std::string>& texts) { handed.push_back(texts); }});
  ASSERT_TRUE(harness_.Step());
  // One placeholder was requested, so one field is expected after a single step.
  ASSERT_EQ(askerHandler->m_InputFields.size(), 1u);
  ui_testing::ScreenDriver driver(harness_);
  // The fields are copies of the hidden template.
  ASSERT_TRUE(driver.Type(
      std::string(InputAskerControls::kInputs) + "/" + InputAskerControls::kFieldTemplate + "(Clone)", "typed"));
  // The root holds this manager through a more general type; the cast gives null if another kind
  // was registered, which the next line catches.
  auto* persistentUi = dynamic_cast<ui::PersistentUIManager*>(root.m_PersistentUIManager.Get());
  ASSERT_NE(persistentUi, nullptr);
  // Submits through the persistent layer instead of pressing the popup's confirm button, so the
  // route from the submit key to the shown popup is covered.
  persistentUi->OnSubmit();
  EXPECT_EQ(handed, (std::vector<std::vector<std::string>>{{"typed"}}));
  // A successful submit also closes the popup, with no further step in between.
  EXPECT_FALSE(popups->IsPopupShown(ui::PopupKind::INPUT_ASKER));
}

}  // namespace
}  // namespace account
