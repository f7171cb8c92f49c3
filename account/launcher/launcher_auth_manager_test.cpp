// The launcher log-in screen on a mouse-driven device, frame by frame, over
// real HTTP against the local backend and its identity platform: the
// set-up's sign-out, the enter key's guards, the add-data form's lock, the
// error lines and the information popup, the back key, the personal-data
// update that loads the player, the create buttons of the missing store
// clients and the Tolk section's browser log-in.
#include "account/launcher/launcher_auth_manager.h"

#include <gtest/gtest.h>

#include "account/launcher/launcher_screen.h"
#include "account/testing/flow_controls.h"
#include "account/testing/flows_fixture.h"
#include "backend/auth_routes.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "ui/testing/screen_driver.h"

namespace {

using account::LauncherAuthManager;
using account_testing::OptionOf;
using account_testing::TextOf;
using account_testing::The;
using account_testing::Translated;
using LauncherSection = LauncherAuthManager::Section;

// Builds the real launcher screen for each test. Setup is not run by the constructor, so a test
// can arrange sessions or private data before calling SetUpScreen.
class LauncherFlow : public account_testing::FlowsTest {
 protected:
  LauncherFlow() {
    // The device and the mode are chosen before the screen is built, so the screen is created
    // under launcher conditions.
    UseDesktopDevice();
    persistent_->SetMode(account::PersistentAuthManager::AuthMode::LAUNCHER);
    flow_ = BuildScreen(account::BuildLauncherScreen).GetInChildren<LauncherAuthManager>(true);
  }

  // Tests must assert the result, because their later checks rely on a completed Setup.
  [[nodiscard]] bool SetUpScreen() { return RunOn(*flow_, flow_->Setup()); }

  // Picks an option by its text and with notification, so the screen's own listeners run as they
  // would for a player. A text that is not offered fails the check and returns before SetValue
  // gets a negative index.
  void Choose(const engine::Ref<engine::Dropdown>& dropdown, const std::string& text) {
    const int option = OptionOf(The(dropdown), text);
    ASSERT_GE(option, 0) << text;
    The(dropdown).SetValue(option);
  }

  LauncherAuthManager* flow_ = nullptr;
  ui_testing::ScreenDriver driver_{harness_};
};

TEST_F(LauncherFlow, SetUpSignsOutHidesTheSectionsAndShowsTheScreen) {
  // Stands for a session left by an earlier run, which Setup has to end.
  SignInAs("earlier-run");
  ASSERT_TRUE(SetUpScreen());
  EXPECT_FALSE(HasCloudUser());
  EXPECT_TRUE(The(flow_->m_Screen).ActiveSelf());
  for (const auto* section :
       {&flow_->m_LoginTolk, &flow_->m_RegisterSteam, &flow_->m_RegisterElixir, &flow_->m_AddDataElixir}) {
    EXPECT_FALSE(The(*section).ActiveSelf());
  }
  EXPECT_EQ(flow_->m_CurrentSection, LauncherSection::UNDEFINED);
  EXPECT_FALSE(SoftBlocked());
}

TEST_F(LauncherFlow, EnterDoesNothingUnderAPopupOrTheSoftBlock) {
  ASSERT_TRUE(SetUpScreen());
  // The Steam section is used because its create button writes its outcome to a line of its own:
  // as long as that line is empty, the key did nothing.
  flow_->SetSection(LauncherSection::REGISTER_STEAM);
  popups_.manager->ShowPopupConfirmation({.title = "Title", .text = "Text", .confirmText = "OK"});
  harness_.Step(2);
  flow_->EnterClicked();
  EXPECT_TRUE(TextOf(flow_->m_RegisterTextErrorSteam.Get()).empty());
  popups_.manager->CloseLastShownPopup();
  // Lets the popup finish closing, so that the soft block alone is what stops the next key press.
  harness_.Step(3);
  input_->BlockInput(true);
  flow_->EnterClicked();
  EXPECT_TRUE(TextOf(flow_->m_RegisterTextErrorSteam.Get()).empty());
  input_->BlockInput(false);

  // The create button: no store client exists, so it ends unlocked with
  // that text in the section's error line.
  flow_->EnterClicked();
  EXPECT_EQ(TextOf(flow_->m_RegisterTextErrorSteam.Get()), Translated("LOGIN/TID_PLATFORM_NOT_AVAILABLE"));
  EXPECT_TRUE(The(flow_->m_RegisterButtonSteam).IsInteractable());
  EXPECT_FALSE(SoftBlocked());
}

TEST_F(LauncherFlow, LockingTheAddDataFormRefillsItAndDisablesOnlyItsConfirmButton) {
  PrivateUserData known;
  // Only the year is known, so the filled form must make the year read-only and leave the month
  // and country editable.
  known.birthYear = "1990";
  privateData_.cached = known;
  ASSERT_TRUE(SetUpScreen());
  flow_->SetSection(LauncherSection::ADD_DATA_ELIXIR);
  flow_->LockUI(true);
  const engine::Dropdown& year = The(flow_->m_BirthYearDropdownAdd);
  EXPECT_EQ(year.Options()[static_cast<std::size_t>(year.Value())].text, "1990");
  EXPECT_FALSE(year.IsInteractable());
  EXPECT_TRUE(The(flow_->m_BirthMonthDropdownAdd).IsInteractable());
  EXPECT_TRUE(The(flow_->m_CountryDropdownAdd).IsInteractable());
  // The confirm button follows the lock and not the data: disabled here, enabled again by
  // LockUI(false) below.
  EXPECT_FALSE(The(flow_->m_RegisterButtonElixirAdd).IsInteractable());
  EXPECT_TRUE(SoftBlocked());
  flow_->LockUI(false);
  EXPECT_TRUE(The(flow_->m_RegisterButtonElixirAdd).IsInteractable());
  EXPECT_FALSE(SoftBlocked());
}

TEST_F(LauncherFlow, ErrorsShowInTheSectionsLineOrTheInformationPopup) {
  struct Case {
    LauncherSection section;
    const char* text;
    bool line;   // shown in the section's error line
    bool popup;  // shown in the information popup
  };
  // The rows with empty text check that clearing an error opens no popup in sections without a
  // line.
  const Case cases[] = {
      {LauncherSection::TOLK_LOGIN, "failed", true, false},
      {LauncherSection::REGISTER_STEAM, "failed", true, false},
      {LauncherSection::REGISTER_ELIXIR, "failed", false, true},
      {LauncherSection::ADD_DATA_ELIXIR, "failed", false, true},
      {LauncherSection::UNDEFINED, "failed", false, true},
      {LauncherSection::REGISTER_ELIXIR, "", false, false},
      {LauncherSection::UNDEFINED, "", false, false},
  };
  ASSERT_TRUE(SetUpScreen());
  for (const Case& c : cases) {
    SCOPED_TRACE(LauncherAuthManager::SectionName(c.section) + std::string(" '") + c.text + "'");
    flow_->SetSection(c.section);
    flow_->OnAuthenticationError(c.text);
    harness_.Step(2);
    const std::string line = c.section == LauncherSection::TOLK_LOGIN ? TextOf(flow_->m_LoginTextError.Get())
                                                                      : TextOf(flow_->m_RegisterTextErrorSteam.Get());
    // With c.line true this requires the label to equal the text; the popup check below covers the
    // other rows.
    EXPECT_EQ(line == c.text && c.line, c.line);
    EXPECT_EQ(popups_.manager->IsPopupShown(ui::PopupKind::CONFIRMATION), c.popup);
    // Popups and the line are cleared before the next row, so that one row's result cannot pass
    // for another's. The section is still the row's own here, so the empty text reaches the same
    // label.
    popups_.manager->CloseAllPopups();
    harness_.Step(3);
    flow_->OnAuthenticationError("");
  }
  // The layout's messages are white.
  flow_->SetSection(LauncherSection::TOLK_LOGIN);
  // Red first, so that the white found below can only come from ShowMessage.
  The(flow_->m_LoginTextError).SetColor(engine::Color::Red());
  flow_->ShowMessage("Reconnected");
  EXPECT_EQ(TextOf(flow_->m_LoginTextError.Get()), "Reconnected");
  EXPECT_EQ(The(flow_->m_LoginTextError).GetColor(), engine::Color::White());
}

TEST_F(LauncherFlow, BackLeavesTheTolkSectionOrOpensTheSettings) {
  ASSERT_TRUE(SetUpScreen());
  flow_->ShowSectionTolkPressed();
  EXPECT_EQ(flow_->m_CurrentSection, LauncherSection::TOLK_LOGIN);
  // ShowSectionTolkPressed locks first, but SetSection lifts the block again.
  EXPECT_FALSE(SoftBlocked());
  flow_->OnBack();
  EXPECT_EQ(flow_->m_CurrentSection, LauncherSection::REGISTER_ELIXIR);
  // Counts are compared before and after, so earlier asks do not matter.
  const std::size_t asks = SettingsPopupAsks();
  flow_->OnBack();
  EXPECT_GT(SettingsPopupAsks(), asks);
  flow_->SetSection(LauncherSection::ADD_DATA_ELIXIR);
  const std::size_t later = SettingsPopupAsks();
  flow_->OnBack();
  EXPECT_EQ(flow_->m_CurrentSection, LauncherSection::ADD_DATA_ELIXIR);
  EXPECT_EQ(SettingsPopupAsks(), later);
}

TEST_F(LauncherFlow, TheAddDataUpdateStoresTheDataAndLoadsThePlayer) {
  SignInAs("launcher-user");
  ASSERT_TRUE(SetUpScreen());
  // Setup has just signed the first session out, and the update needs a signed-in user.
  SignInAs("launcher-user");
  flow_->SetSection(LauncherSection::ADD_DATA_ELIXIR);
  // The year and month come before the day because each of them refreshes the day options.
  Choose(flow_->m_BirthYearDropdownAdd, "1990");
  Choose(flow_->m_BirthMonthDropdownAdd, "5");
  Choose(flow_->m_BirthDayDropdownAdd, "17");
  // The screen never fills its country names: a pick goes into the filter,
  // which then leaves only the placeholder. The country is set as the
  // layout would preset it.
  Choose(flow_->m_CountryDropdownAdd, "France");
  EXPECT_EQ(The(flow_->m_CountryDropdownAdd).Options().size(), 1u);
  The(flow_->m_CountryDropdownAdd).AddOptions(std::vector<std::string>{"France"});
  // The placeholder is option 0, so the country added after it is option 1. Setting it without
  // notification keeps OnCountrySelected from running and filtering the list down again.
  The(flow_->m_CountryDropdownAdd).SetValueWithoutNotify(1);
  The(flow_->m_UsernameElixirAdd).SetText("LaunchHero");
  flow_->EnterClicked();
  // The load starts only after the update has reported SUCCESS, so one load shows that both stages
  // ran. On failure the popup lines are printed, as this section reports its errors there.
  ASSERT_TRUE(Until([this] { return flowSession_->loads == 1; })) << ::testing::PrintToString(popups_.Lines());
  const std::vector<local_backend::LoggedRequest> puts = backend_.RequestsTo("users/self");
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts.front().method, "PUT");
}

TEST_F(LauncherFlow, TheTolkSectionLogsInThroughTheBrowserPage) {
  // Decides the browser attempt's outcome before the button is tapped. The account has no game
  // progress, so the log-in ends with an error text instead of loading a player.
  identity_->CompleteAttemptAs("tolk-without-game");
  ASSERT_TRUE(SetUpScreen());
  flow_->ShowSectionTolkPressed();
  const std::size_t pages = PagesOpened();
  driver_.Tap(account::LauncherControls::kLoginButton);
  // The handler locks the section before it starts the task, so the field is already disabled
  // right after the tap.
  EXPECT_FALSE(The(flow_->m_Email).IsInteractable());
  // The handler also clears the line when tapped, so text found here belongs to this attempt.
  // Waiting for the unlock as well makes sure HandleResult has finished.
  ASSERT_TRUE(Until([this] {
    return !SoftBlocked() && !TextOf(flow_->m_LoginTextError.Get()).empty() && RequestsTo("auth/tolk/login") == 1;
  }));
  harness_.Step(2);
  EXPECT_EQ(PagesOpened(), pages + 1);
  EXPECT_EQ(TextOf(flow_->m_LoginTextError.Get()), Translated("ERROR/TID_TOLK_ID_HAS_NO_PROGRESS"));
  EXPECT_TRUE(The(flow_->m_LoginButton).IsInteractable());
}

}  // namespace
