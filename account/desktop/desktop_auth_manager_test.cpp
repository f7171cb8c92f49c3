// The desktop log-in screen on a mouse-driven device, frame by frame, over
// real HTTP against the local backend and its identity platform: the first
// start through the page and the personal-data form, the remembered
// account's log-in without the page, the log-out that stops it, the enter
// key's guards, the backend's request for personal data, the pre-filled
// form's colours, the password fields and a Tolk failure's log-out.
#include "account/desktop/desktop_auth_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "account/desktop/desktop_screen.h"
#include "account/testing/flow_controls.h"
#include "account/testing/flows_fixture.h"
#include "backend/auth_routes.h"
#include "backend/scripted_reply.h"
#include "core/errors/error_texts.h"
#include "engine/input/selection.h"
#include "engine/input/ui_input.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "ui/tooltips/password_tooltip_checker.h"

namespace {

using account::DesktopAuthManager;
using account_testing::Translated;
using Code = BackendResponseCode;
using DesktopSection = DesktopAuthManager::Section;
using Mode = DesktopAuthManager::RegisterMode;

using account_testing::Background;
using account_testing::OptionOf;
using account_testing::TextOf;
using account_testing::The;

// Fixture for a desktop screen with one `DesktopAuthManager`. A test scripts the identity
// platform, backend or player load first, then calls `SetUpScreen` and `EnterClicked`. The work
// started by the click finishes over later frames, so results are awaited with `Until` before they
// are checked.
class DesktopFlow : public account_testing::FlowsTest {
 protected:
  DesktopFlow() {
    // The device and the auth mode are set before the screen is built, so components created by
    // the layout already find them in place.
    UseDesktopDevice();
    persistent_->SetMode(account::PersistentAuthManager::AuthMode::DEFAULT);
    engine::Object& canvas = BuildScreen(account::BuildDesktopScreen);
    flow_ = canvas.GetInChildren<DesktopAuthManager>(true);
  }

  // Runs the `Setup` task on the flow's component. Some tests call it again on the same screen, so
  // `Setup` has to work from whatever state the previous round left.
  [[nodiscard]] bool SetUpScreen() { return RunOn(*flow_, flow_->Setup()); }

  std::string Alert() const { return TextOf(flow_->m_AlertTextfield.Get()); }

  // The player's picks in the form.
  void Choose(const engine::Ref<engine::Dropdown>& dropdown, const std::string& text) {
    const int option = OptionOf(The(dropdown), text);
    // A negative index means the list has no such text. The assertion returns from this helper
    // alone, so the calling test still runs on with the dropdown unchanged.
    ASSERT_GE(option, 0) << text;
    The(dropdown).SetValue(option);
  }
  // Picks by displayed text, so the month is "5" and not "05". The email field is left out because
  // the form keeps it non-interactable.
  void FillForm() {
    Choose(flow_->m_YearDropdown, "1990");
    Choose(flow_->m_MonthDropdown, "5");
    Choose(flow_->m_DayDropdown, "17");
    Choose(flow_->m_CountryDropdown, "France");
    The(flow_->m_RegisterNickname).SetText("DeskHero");
  }

  // Points into the built screen; the fixture does not own it.
  DesktopAuthManager* flow_ = nullptr;
};

TEST_F(DesktopFlow, AFirstStartLogsInThroughThePageAndMakesTheGameAccountFromTheForm) {
  ASSERT_TRUE(SetUpScreen());
  EXPECT_EQ(flow_->m_SectionShown, DesktopSection::LOGIN);
  EXPECT_TRUE(The(flow_->m_LoginSection).ActiveSelf());
  EXPECT_FALSE(SoftBlocked());

  // "tolk-new" gets no player in `accounts_`, unlike "tolk-known" in other tests, and that is what
  // leads to the form in its account-creating mode.
  identity_->CompleteAttemptAs("tolk-new");
  const std::size_t pages = PagesOpened();
  flow_->EnterClicked();
  ASSERT_TRUE(Until([this] { return flow_->m_SectionShown == DesktopSection::ASK_DATA_QX; }));
  EXPECT_EQ(PagesOpened(), pages + 1);
  EXPECT_EQ(RequestsTo("auth/tolk/login"), 1u);
  EXPECT_EQ(flow_->m_RegisterMode, Mode::REGISTER_CLEAN);
  // No game account: the cloud account is signed out, and the next log-in
  // goes through the page.
  EXPECT_FALSE(HasCloudUser());
  EXPECT_TRUE(flow_->m_ForceNormalLogin);
  EXPECT_TRUE(The(flow_->m_AskDatSection).ActiveSelf());
  EXPECT_FALSE(The(flow_->m_LoginSection).ActiveSelf());
  EXPECT_TRUE(The(flow_->m_YearDropdown).IsInteractable());
  EXPECT_TRUE(The(flow_->m_CountryDropdown).IsInteractable());
  EXPECT_FALSE(The(flow_->m_RegisterEmailInput).IsInteractable());
  EXPECT_EQ(LoginLines("form"), 1u);

  // A placeholder still chosen: refused with its field's text, nothing sent.
  The(flow_->m_RegisterNickname).SetText("DeskHero");
  // The same call that opened the page now submits the form, because `EnterClicked` acts on the
  // section shown.
  flow_->EnterClicked();
  ASSERT_TRUE(Until([this] { return !Alert().empty(); }));
  // No dropdown has been picked yet and the alert carries the year's text, so this also fixes
  // which missing field is reported first.
  EXPECT_EQ(Alert(), Translated("ERROR/TID_YEAR_FIELD_EMPTY"));
  EXPECT_EQ(RequestsTo("auth/tolk/register"), 0u);
  // A refusal has to release the screen, or the corrected form below could not be submitted.
  EXPECT_FALSE(SoftBlocked());

  FillForm();
  flow_->EnterClicked();
  // Loading the player follows the creation of the account, so once the load is counted the
  // register request is already in the backend's log.
  ASSERT_TRUE(Until([this] { return flowSession_->loads == 1; }));
  const std::vector<local_backend::LoggedRequest> sent = backend_.RequestsTo("auth/tolk/register");
  ASSERT_EQ(sent.size(), 1u);
  const nlohmann::json body = nlohmann::json::parse(sent.front().body);
  // A missing key yields the empty default and fails the comparison. The date parts travel as
  // strings exactly as picked, while the country changes from the shown name "France" to the code
  // "FR".
  EXPECT_EQ(body.value("birthYear", ""), "1990");
  EXPECT_EQ(body.value("birthMonth", ""), "5");
  EXPECT_EQ(body.value("birthDay", ""), "17");
  EXPECT_EQ(body.value("country", ""), "FR");
  EXPECT_EQ(body.value("username", ""), "DeskHero");
  EXPECT_TRUE(body.value("eulaAccepted", false));
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(DesktopFlow, ARememberedAccountLogsInWithoutThePageUnlessThePlayerLoggedOut) {
  accounts_->SetTolkPlayer("tolk-known", local_backend::AuthRoutes::NewPlayer("tolk"));
  identity_->CompleteAttemptAs("tolk-known");
  // The cloud user must exist before `Setup` runs, since `Setup` itself performs the automatic
  // log-in; this test makes no click at all.
  SignInAs("remembered-user");
  const std::size_t pages = PagesOpened();
  ASSERT_TRUE(SetUpScreen());
  EXPECT_EQ(PagesOpened(), pages);
  EXPECT_TRUE(flowSession_->tokenReceived);
  EXPECT_FALSE(The(flow_->m_LoginSection).ActiveSelf());
  EXPECT_FALSE(The(flow_->m_AskDatSection).ActiveSelf());
  EXPECT_EQ(LoginLines("section"), 0u);

  // After a log-out in this run the section shows and nothing logs in.
  persistent_->m_HasLoggedOut = true;
  // Counted after the first round, so a difference below could come only from the second `Setup`.
  const std::size_t logins = RequestsTo("auth/tolk/login");
  ASSERT_TRUE(SetUpScreen());
  EXPECT_EQ(flow_->m_SectionShown, DesktopSection::LOGIN);
  EXPECT_TRUE(The(flow_->m_LoginSection).ActiveSelf());
  EXPECT_EQ(PagesOpened(), pages);
  EXPECT_EQ(RequestsTo("auth/tolk/login"), logins);
  // The cloud user is still signed in, so it is the log-out flag alone that holds back the
  // automatic log-in.
  EXPECT_TRUE(HasCloudUser());
}

TEST_F(DesktopFlow, EnterDoesNothingUnderAPopupOrWithoutASection) {
  ASSERT_TRUE(SetUpScreen());
  const std::size_t pages = PagesOpened();
  popups_.manager->ShowPopupConfirmation({.title = "Title", .text = "Text", .confirmText = "OK"});
  harness_.Step(2);
  flow_->EnterClicked();
  // Nothing is expected to happen, so there is no condition to wait for; thirty frames give a
  // wrongly started log-in time to show itself.
  harness_.Step(30);
  EXPECT_EQ(PagesOpened(), pages);
  EXPECT_TRUE(identity_->AttemptIds().empty());
  // The popup has to be gone before the second half, otherwise its guard would hide whether the
  // section guard works.
  popups_.manager->CloseLastShownPopup();
  harness_.Step(3);

  flow_->m_SectionShown = DesktopSection::NONE;
  flow_->EnterClicked();
  harness_.Step(30);
  EXPECT_TRUE(identity_->AttemptIds().empty());
}

TEST_F(DesktopFlow, RequestedPersonalDataAreStoredAndThePlayerLoaded) {
  accounts_->SetTolkPlayer("tolk-known", local_backend::AuthRoutes::NewPlayer("tolk"));
  identity_->CompleteAttemptAs("tolk-known");
  // The log-in itself succeeds and it is the player load that answers `REQUEST_DATA`, which opens
  // the form for an existing game account.
  flowSession_->loadCode = Code::REQUEST_DATA;
  // The account already holds its birth year: that control is read-only.
  PrivateUserData known;
  known.birthYear = "1990";
  privateData_.onRequest = known;
  ASSERT_TRUE(SetUpScreen());
  flow_->EnterClicked();
  ASSERT_TRUE(Until([this] { return flow_->m_SectionShown == DesktopSection::ASK_DATA_QX; }));
  EXPECT_EQ(flow_->m_RegisterMode, Mode::REGISTER_ASK_DATA);
  // Unlike the account-creating mode, this one keeps the cloud user signed in.
  EXPECT_TRUE(HasCloudUser());
  // Waits for the unlock as well as the request, because the controls are pre-filled only after
  // the answer has been handled.
  ASSERT_TRUE(Until([this] { return privateData_.requests == 1 && !SoftBlocked(); }));

  const engine::Color field = Background(The(flow_->m_RegisterEmailInput));
  // A pre-filled control is darker and more transparent than a normal one: a field colour of (1,
  // 1, 1, 1) would give (0.925, 0.925, 0.925, 0.85). The email field serves as the normal colour,
  // although it is not interactable either.
  const engine::Color readOnly{field.r - 0.075f, field.g - 0.075f, field.b - 0.075f, field.a - 0.15f};
  const engine::Dropdown& year = The(flow_->m_YearDropdown);
  EXPECT_FALSE(year.IsInteractable());
  EXPECT_EQ(year.Options()[static_cast<std::size_t>(year.Value())].text, "1990");
  EXPECT_EQ(Background(year), readOnly);
  const engine::Dropdown& month = The(flow_->m_MonthDropdown);
  EXPECT_TRUE(month.IsInteractable());
  EXPECT_EQ(Background(month), field);
  EXPECT_FALSE(The(flow_->m_RegisterEmailInput).IsInteractable());

  Choose(flow_->m_MonthDropdown, "5");
  Choose(flow_->m_DayDropdown, "17");
  Choose(flow_->m_CountryDropdown, "France");
  The(flow_->m_RegisterNickname).SetText("DeskHero");
  // The load that asked for the data is already counted, so the wait below looks for one more.
  const int loads = flowSession_->loads;
  // Switched before the form is submitted; otherwise the second load would answer `REQUEST_DATA`
  // again.
  flowSession_->loadCode = Code::SUCCESS;
  flow_->EnterClicked();
  ASSERT_TRUE(Until([this, loads] { return flowSession_->loads == loads + 1; })) << Alert();
  // Completing an existing account updates it with one PUT to this route.
  const std::vector<local_backend::LoggedRequest> puts = backend_.RequestsTo("users/self");
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(puts.front().method, "PUT");
}

TEST_F(DesktopFlow, APrivateDataLoadThatFailsReturnsToTheLogInSection) {
  struct Case {
    Code code;
    bool formStays;
  };
  // A missing user or an unauthorized answer still leaves the form open for the player to fill in;
  // `INTERNAL_ERROR` goes back to the log-in section with its error text.
  for (const Case c : {Case{Code::SUCCESS, true}, Case{Code::USER_NOT_FOUND, true}, Case{Code::UNAUTHORIZED, true},
                       Case{Code::INTERNAL_ERROR, false}}) {
    SCOPED_TRACE(static_cast<int>(c.code));
    accounts_->SetTolkPlayer("tolk-known", local_backend::AuthRoutes::NewPlayer("tolk"));
    identity_->CompleteAttemptAs("tolk-known");
    flowSession_->loadCode = Code::REQUEST_DATA;
    privateData_.cached.reset();
    privateData_.code = c.code;
    ASSERT_TRUE(SetUpScreen());
    flow_->EnterClicked();
    ASSERT_TRUE(Until([this] { return flowSession_->loads > 0 && !SoftBlocked(); }));
    harness_.Step(2);
    EXPECT_EQ(flow_->m_SectionShown, c.formStays ? DesktopSection::ASK_DATA_QX : DesktopSection::LOGIN);
    if (!c.formStays) {
      EXPECT_EQ(Alert(), GameUtils::GetErrorText(c.code));
    }
    // The wait above tests for more than zero loads, so a count left over from this round would
    // satisfy it at once in the next.
    flowSession_->loads = 0;
    // The cloud account stays signed in after a round. Without this flag the next `Setup` would
    // log in by itself instead of showing the section that `EnterClicked` needs.
    persistent_->m_HasLoggedOut = true;
  }
}

TEST_F(DesktopFlow, PasswordFieldsShowMasksAreTrimmedAndForceTheLogInPage) {
  ASSERT_TRUE(SetUpScreen());
  // Starts from the other login mode, so the change to `NORMAL_LOGIN` below can be seen.
  persistent_->m_UserLoginType = account::PersistentAuthManager::LoginMode::REMEMBER_CREDENTIALS_LOGIN;
  engine::TextInput& first = The(flow_->m_RegisterPassword1Input);
  engine::TextInput& second = The(flow_->m_RegisterPassword2Input);
  EXPECT_EQ(first.GetContentType(), engine::ContentType::Password);
  first.SetText("  s3cret pass  ");
  second.SetText("\tother ");
  EXPECT_EQ(first.Text(), "s3cret pass");
  EXPECT_EQ(second.Text(), "other");
  // Trimming drops the outer spaces and keeps the inner one: "s3cret pass" is 6 + 1 + 4 = 11
  // characters, hence eleven asterisks.
  EXPECT_EQ(TextOf(first.TextComponent()), std::string(11, '*'));
  EXPECT_EQ(persistent_->m_UserLoginType, account::PersistentAuthManager::LoginMode::NORMAL_LOGIN);
  EXPECT_TRUE(flow_->m_ForceNormalLogin);
  EXPECT_TRUE(platform::test_support::JournalHides(harness_.GetJournal(), "s3cret"));
}

TEST_F(DesktopFlow, TheNewPasswordsRulesShowBesideItWhileItHoldsText) {
  ASSERT_TRUE(SetUpScreen());
  // The flow itself only hides the Tolk register panel.
  The(flow_->m_RegisterSectionTolk.Get()).SetActive(true);
  harness_.Step(2);
  engine::TextInput& password = The(flow_->m_RegisterPassword1Input);
  const auto* checker = flow_->GetObject().GetInChildren<ui::PasswordTooltipChecker>(true);
  ASSERT_NE(checker, nullptr);
  const engine::Object& box = The(checker->m_InfoBox.Get());
  EXPECT_FALSE(box.ActiveSelf()) << "nothing typed yet";
  EXPECT_TRUE(The(checker->m_ArrowLeft.Get()).ActiveSelf()) << "it points left, at the field";
  password.SetText("abcdefgh");
  EXPECT_TRUE(box.ActiveSelf());
  EXPECT_EQ(TextOf(checker->m_TextContent.Get()), ui::PasswordTooltipChecker::BuildRuleText("abcdefgh"));
  // The expected text above comes from the checker's own builder, so this separately confirms that
  // the translated heading is in it.
  EXPECT_NE(TextOf(checker->m_TextContent.Get()).find(Translated("LOGIN/TID_PASSWORD_MUST_CONTAIN")),
            std::string::npos);
  password.SetText("");
  EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(DesktopFlow, TabMovesFromOneFieldOfTheFormToTheNext) {
  ASSERT_TRUE(SetUpScreen());
  // Activates the form's object directly, without a log-in; the test needs just its fields on
  // screen.
  The(flow_->m_AskDatSection.Get()).SetActive(true);
  harness_.Step(2);
  engine::Selection& selection = engine_.Facility<engine::UiInput>().GetSelection();
  engine::Object& email = The(flow_->m_RegisterEmailInput).GetObject();
  selection.SetSelected(&email);
  harness_.KeyDown(engine::Key::Tab);
  harness_.Step();
  // Tab is released so that the next key-down counts as a new press.
  harness_.KeyUp(engine::Key::Tab);
  EXPECT_EQ(selection.Current(), &The(flow_->m_RegisterNickname).GetObject()) << "the field below";
  harness_.KeyDown(engine::Key::LeftShift);
  harness_.KeyDown(engine::Key::Tab);
  harness_.Step();
  EXPECT_EQ(selection.Current(), &email) << "Shift+Tab goes back up";
}

TEST_F(DesktopFlow, AnotherTolkFailureShowsItsTextAndLogsOut) {
  accounts_->SetTolkPlayer("tolk-known", local_backend::AuthRoutes::NewPlayer("tolk"));
  identity_->CompleteAttemptAs("tolk-known");
  // The page and the backend log-in succeed; the failure comes from the player load.
  flowSession_->loadCode = Code::USER_BANNED;
  ASSERT_TRUE(SetUpScreen());
  flow_->EnterClicked();
  ASSERT_TRUE(Until([this] { return flowSession_->loads == 1 && !SoftBlocked(); }));
  harness_.Step(2);
  EXPECT_EQ(Alert(), GameUtils::GetErrorText(Code::USER_BANNED));
  EXPECT_FALSE(HasCloudUser());
  // With the cloud user signed out, the next Tolk log-in has to go through the browser page.
  EXPECT_TRUE(flow_->m_ForceNormalLogin);
  EXPECT_EQ(flow_->m_SectionShown, DesktopSection::LOGIN);
}

TEST_F(DesktopFlow, AnAnswerThatIsNotJsonIsAnErrorInTheAlertLine) {
  struct Case {
    const char* name;
    const char* method;
    const char* route;
  };
  // The two cases break different steps: the second fails when the attempt is created at the
  // identity platform, the first later, when the game backend is asked to log in.
  const Case cases[] = {{"the game backend's log-in", "POST", "auth/tolk/login"},
                        {"the identity platform's attempt", "POST", "oauth/authentications"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    identity_->CompleteAttemptAs("tolk-new");
    backend_.Once(c.method, c.route, local_backend::ScriptedReply::NotJson());
    ASSERT_TRUE(SetUpScreen());
    flow_->EnterClicked();
    ASSERT_TRUE(Until([this] { return !SoftBlocked() && !Alert().empty() && !PopupShown(); }));
    harness_.Step(2);
    EXPECT_EQ(flow_->m_SectionShown, DesktopSection::LOGIN);
    EXPECT_FALSE(SoftBlocked());
    // An unreadable answer must not be taken for "no game account", which would open the form. The
    // count covers all rounds so far.
    EXPECT_EQ(RequestsTo("auth/tolk/register"), 0u);
  }
}

}  // namespace
