// The console log-in screen frame by frame over real HTTP against the local
// backend and its identity platform: the set-up, the back key and the
// settings button, errors in sections without an error line, the create
// button of the missing console client and enter in the Tolk section.
#include "account/console/console_auth_manager.h"

#include <gtest/gtest.h>

#include "account/console/console_screen.h"
#include "account/testing/flow_controls.h"
#include "account/testing/flows_fixture.h"
#include "backend/auth_routes.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "ui/testing/screen_driver.h"

namespace {

using account::ConsoleAuthManager;
using account_testing::TextOf;
using account_testing::The;
using account_testing::Translated;
using Section = ConsoleAuthManager::Section;

class ConsoleFlow : public account_testing::FlowsTest {
 protected:
  ConsoleFlow() {
    persistent_->SetMode(account::PersistentAuthManager::AuthMode::CONSOLE);
    flow_ = BuildScreen(account::BuildConsoleScreen).GetInChildren<ConsoleAuthManager>(true);
  }

  // The tests assert the result, since their later steps count on a finished set-up.
  [[nodiscard]] bool SetUpScreen() { return RunOn(*flow_, flow_->Setup()); }

  // Borrowed from the built screen, which owns the component.
  ConsoleAuthManager* flow_ = nullptr;
  ui_testing::ScreenDriver driver_{harness_};
};

TEST_F(ConsoleFlow, SetUpHidesBothSectionsSignsOutAndShowsTheScreen) {
  // Gives the set-up a cloud user to sign out, without which the next check would prove nothing.
  SignInAs("earlier-run");
  ASSERT_TRUE(SetUpScreen());
  EXPECT_FALSE(HasCloudUser());
  EXPECT_TRUE(The(flow_->m_Screen).ActiveSelf());
  EXPECT_FALSE(The(flow_->m_LoginTolk).ActiveSelf());
  EXPECT_FALSE(The(flow_->m_RegisterPlaystation).ActiveSelf());
  EXPECT_EQ(flow_->m_CurrentSection, Section::UNDEFINED);
}

TEST_F(ConsoleFlow, BackDoesNothingAndTheSettingsButtonOpensTheSettings) {
  ASSERT_TRUE(SetUpScreen());
  // Only the change from this count matters: the back key must leave it alone and the button must
  // raise it.
  const std::size_t asks = SettingsPopupAsks();
  // Goes through the log-in controller and not straight to the flow, so the forwarding of the back
  // key is covered too.
  login_->OnBack();
  EXPECT_EQ(SettingsPopupAsks(), asks);
  EXPECT_FALSE(PopupShown());
  driver_.Tap(account::ConsoleControls::kSettingsButton);
  EXPECT_GT(SettingsPopupAsks(), asks);
}

TEST_F(ConsoleFlow, ErrorsWithoutAnErrorLineShowTheInformationPopup) {
  struct Case {
    Section section;
    const char* text;
    bool popup;
  };
  // Sections without an error line open the popup for "failed" but not for an empty text. The two
  // sections with a line must never open it, even for a real text.
  const Case cases[] = {{Section::UNDEFINED, "failed", true},
                        {Section::REGISTER_XBOX, "failed", true},
                        {Section::REGISTER_SWITCH, "failed", true},
                        {Section::UNDEFINED, "", false},
                        {Section::REGISTER_XBOX, "", false},
                        {Section::TOLK_LOGIN, "failed", false},
                        {Section::REGISTER_PLAYSTATION, "failed", false}};
  ASSERT_TRUE(SetUpScreen());
  for (const Case& c : cases) {
    SCOPED_TRACE(ConsoleAuthManager::SectionName(c.section) + std::string(" '") + c.text + "'");
    flow_->SetSection(c.section);
    flow_->OnAuthenticationError(c.text);
    harness_.Step(2);
    EXPECT_EQ(popups_.manager->IsPopupShown(ui::PopupKind::CONFIRMATION), c.popup);
    popups_.manager->CloseAllPopups();
    // Lets the closing finish, so a popup of this case is not counted in the next one.
    harness_.Step(3);
  }
  // Each line was written by its own case, and the Tolk text is still there after the later switch
  // to the PlayStation section: SetSection does not clear error lines.
  EXPECT_EQ(TextOf(flow_->m_LoginTextError.Get()), "failed");
  EXPECT_EQ(TextOf(flow_->m_RegisterTextErrorPlaystation.Get()), "failed");
}

TEST_F(ConsoleFlow, TheCreateButtonEndsUnlockedWithThePlatformText) {
  ASSERT_TRUE(SetUpScreen());
  // The set-up opens no section, so the test has to show the register section before its button
  // can be tapped.
  flow_->SetSection(Section::REGISTER_PLAYSTATION);
  driver_.Tap(account::ConsoleControls::kCreatePlaystation);
  EXPECT_EQ(TextOf(flow_->m_RegisterTextErrorPlaystation.Get()), Translated("LOGIN/TID_PLATFORM_NOT_AVAILABLE"));
  EXPECT_TRUE(The(flow_->m_RegisterButtonPlaystation).IsInteractable());
  EXPECT_FALSE(SoftBlocked());
}

TEST_F(ConsoleFlow, EnterInTheTolkSectionLocksAndLogsInThroughTheBrowserPage) {
  // Ties the identity to a new player and lets the next browser attempt finish as that identity,
  // so the log-in ends in an existing account with nobody at the page.
  accounts_->SetTolkPlayer("tolk-console", local_backend::AuthRoutes::NewPlayer("tolk"));
  identity_->CompleteAttemptAs("tolk-console");
  ASSERT_TRUE(SetUpScreen());
  flow_->ShowSectionTolkPressed();
  EXPECT_EQ(flow_->m_CurrentSection, Section::TOLK_LOGIN);
  EXPECT_TRUE(The(flow_->m_LoginTolk).ActiveSelf());
  const std::size_t pages = PagesOpened();
  flow_->EnterClicked();
  // Read without stepping a frame: EnterClicked has to lock the controls itself before its log-in
  // task gets anywhere.
  EXPECT_FALSE(The(flow_->m_Email).IsInteractable());
  EXPECT_FALSE(The(flow_->m_Password).IsInteractable());
  EXPECT_FALSE(The(flow_->m_LoginButton).IsInteractable());
  // One load in the session means the success report has been passed on, so the counts below are
  // read after the whole exchange.
  ASSERT_TRUE(Until([this] { return flowSession_->loads == 1; }));
  EXPECT_EQ(PagesOpened(), pages + 1);
  EXPECT_EQ(RequestsTo("auth/tolk/login"), 1u);
  // Success goes on in the persistent session with the screen locked.
  EXPECT_FALSE(The(flow_->m_LoginButton).IsInteractable());
}

}  // namespace
