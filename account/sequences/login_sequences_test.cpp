#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/login/login_manager.h"
#include "account/session/persistent_auth_manager.h"
#include "account/testing/sequences_fixture.h"
#include "platform/cloud/fake_cloud_auth.h"
#include "platform/script/scripted_outcome.h"

namespace {

using account_testing::Reported;
using account_testing::SequencesTest;
using account_testing::Translated;
using Code = BackendResponseCode;
using UrlType = account::TolkOAuthManager::UrlType;

constexpr const char* kDevice = "test-device-0001";

TEST_F(SequencesTest, RememberedAccountGoesStraightToThePlayerLoad) {
  struct Case {
    const char* name;
    bool tolk;
    // The cloud user signed in before the log-in: none, anonymous or an
    // account.
    enum { None, Anonymous, Account } user;
  };
  // In this order: the cloud wrapper keeps its user after a sign-out.
  const std::vector<Case> cases = {
      {"guest, no user", false, Case::None},
      {"tolk, anonymous", true, Case::Anonymous},
      {"guest, account", false, Case::Account},
      {"tolk, account", true, Case::Account},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.user == Case::Account) SignInAs("remembered-user");
    if (c.user == Case::Anonymous) SignInAnonymously();
    backend_.ClearRequests();
    reports_.clear();
    session_->remembered = true;
    session_->tokenReceived = false;
    session_->tokens.clear();
    session_->loads = 0;

    ASSERT_TRUE(Run(c.tolk ? login_->CompleteLoginWithTolk(false, Recorder(), UrlType::LOGIN)
                           : login_->CompleteLoginGuest(Recorder())));

    std::vector<Reported> expected;
    if (c.tolk) expected.push_back({Code::DISPLAY_MESSAGE, Translated("MISC/TID_TEXT_WAIT_LOGGING")});
    expected.push_back({Code::SUCCESS, ""});
    EXPECT_EQ(reports_, expected);
    EXPECT_EQ(session_->loads, 1);
    EXPECT_TRUE(session_->remembered);
    for (const auto& request : backend_.Requests()) EXPECT_NE(request.Route().rfind("auth/", 0), 0u) << request.target;
    EXPECT_TRUE(services_.customTabs.Opened().empty());
    EXPECT_TRUE(services_.browser.Opened().empty());
    if (c.user == Case::Account) {
      // Its own id token, fetched after a reload, became the backend's.
      ASSERT_FALSE(session_->tokens.empty());
      EXPECT_EQ(session_->tokens.back(), cloud_.accounts.CurrentIdToken("remembered-user"));
      EXPECT_GE(harness_.GetJournal().Count("cloud.auth", "Reload"), 1u);
    } else {
      EXPECT_TRUE(session_->tokens.empty());
    }
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, FailingTokenAttemptsGiveUpAfterTheTenth) {
  struct Case {
    const char* name;
    int failures;
    std::vector<Reported> expected;
    int loads;
  };
  const std::vector<Case> cases = {
      {"nine failures, then a token", 9, {{Code::SUCCESS, ""}}, 1},
      {"ten failures", 10, {{Code::CONNECTION_ERROR, Translated("ERROR/TID_CONNECTION_ERROR")}}, 0},
  };
  SignInAs("remembered-user");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < c.failures; ++i)
      FakeAuth().Script().Once(platform::CloudAuthCall::GetIdToken, platform::ScriptedOutcome::Failure({"offline"}));
    backend_.ClearRequests();
    reports_.clear();
    session_->remembered = true;
    session_->tokenReceived = false;
    session_->loads = 0;
    const std::size_t fetchesBefore = harness_.GetJournal().Count("cloud.auth", "GetIdToken");

    ASSERT_TRUE(Run(login_->CompleteLoginGuest(Recorder())));

    EXPECT_EQ(reports_, c.expected);
    EXPECT_EQ(session_->loads, c.loads);
    EXPECT_EQ(harness_.GetJournal().Count("cloud.auth", "GetIdToken") - fetchesBefore,
              static_cast<std::size_t>(c.failures < 10 ? c.failures + 1 : 10));
    // The remembered account is kept for a retry; no guest account is made.
    EXPECT_TRUE(session_->remembered);
    EXPECT_EQ(RequestsTo("auth/guest/login"), 0u);
    EXPECT_EQ(RequestsTo("auth/guest/register"), 0u);
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, GuestLogInSignsInWithTheBackendsCustomToken) {
  const std::string user = accounts_->SetGuestPlayer(kDevice, local_backend::AuthRoutes::NewPlayer("guest"));

  ASSERT_TRUE(Run(login_->CompleteLoginGuest(Recorder())));

  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::SUCCESS, ""}}));
  EXPECT_EQ(session_->loads, 1);
  ASSERT_EQ(RequestsTo("auth/guest/login"), 1u);
  EXPECT_EQ(nlohmann::json::parse(backend_.RequestsTo("auth/guest/login")[0].body),
            (nlohmann::json{{"deviceId", kDevice}}));
  // The player load started only once the signed-in account's token had
  // come.
  ASSERT_FALSE(session_->tokens.empty());
  EXPECT_EQ(session_->tokens.back(), cloud_.accounts.CurrentIdToken(user));
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, GuestLogInFailuresEndTheChain) {
  struct Case {
    const char* name;
    bool connected;
    Reported expected;
  };
  // Without a guest account of the device the backend answers USER_NOT_FOUND.
  const std::vector<Case> cases = {
      {"unknown device", true, {Code::USER_NOT_FOUND, ""}},
      {"no connection", false, {Code::CONNECTION_ERROR, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports_.clear();
    if (!c.connected) backend_.Close(local_backend::BackendService::Validator);

    ASSERT_TRUE(Run(login_->CompleteLoginGuest(Recorder())));

    EXPECT_EQ(reports_, (std::vector<Reported>{c.expected}));
    EXPECT_EQ(session_->loads, 0);
    EXPECT_EQ(harness_.GetJournal().Count("cloud.auth", "SignInWithCustomToken"), 0u);
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, CustomTokenSignInOutcomes) {
  struct Case {
    const char* name;
    platform::ScriptedOutcome outcome;
    Reported expected;
    int loads;
  };
  const std::string failed = "An error ocurred: Check your credentials and connection ";
  const std::vector<Case> cases = {
      {"cancelled",
       platform::ScriptedOutcome::Cancelled(),
       {Code::INTERNAL_ERROR, Translated("LOGIN/TID_TEXT_LOGIN_CANCELED")},
       0},
      {"faulted", platform::ScriptedOutcome::Failure({"sign-in refused"}), {Code::INTERNAL_ERROR, failed}, 0},
      {"faulted, nested",
       platform::ScriptedOutcome::Failure({"outer", "middle", "innermost reason"}),
       {Code::INTERNAL_ERROR, failed + "\ninnermost reason"},
       0},
      {"completed", platform::ScriptedOutcome::Success(), {Code::SUCCESS, ""}, 1},
  };
  accounts_->SetGuestPlayer(kDevice, local_backend::AuthRoutes::NewPlayer("guest"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports_.clear();
    session_->loads = 0;
    FakeAuth().Script().Once(platform::CloudAuthCall::SignInWithCustomToken, c.outcome);

    ASSERT_TRUE(Run(login_->CompleteLoginGuest(Recorder())));

    EXPECT_EQ(reports_, (std::vector<Reported>{c.expected}));
    EXPECT_EQ(session_->loads, c.loads);
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, CustomTokenSignInReportsOnceAndWaitsForTheToken) {
  const std::string token = cloud_.accounts.IssueCustomToken("player-7");
  // The id token relay is held back: the step must not end before it.
  FakeAuth().Script().Once(platform::CloudAuthCall::GetIdToken, platform::ScriptedOutcome::Success(30));
  session_->tokenReceived = true;
  const engine::TaskHandle handle = engine::StartTask(*login_, login_->LoginSessionWithCustomToken(token, Recorder()));
  EXPECT_FALSE(session_->tokenReceived);
  ASSERT_TRUE(Until([&] { return !reports_.empty(); }));
  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::SUCCESS, Translated("LOGIN/TID_TEXT_LOGIN_SUCCESSFULL")}}));
  EXPECT_TRUE(handle.IsRunning());
  ASSERT_TRUE(Until([&] { return handle.IsDone(); }));
  EXPECT_TRUE(session_->tokenReceived);
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, AnonymousSignInWaitsForATokenOnlyWithoutAnAnonymousAccount) {
  struct Case {
    const char* name;
    bool alreadyAnonymous;
  };
  // In this order: the cloud wrapper keeps its user after a sign-out.
  for (const Case& c : {Case{"nobody signed in", false}, Case{"anonymous account signed in", true}}) {
    SCOPED_TRACE(c.name);
    if (c.alreadyAnonymous) SignInAnonymously();
    reports_.clear();
    // No id token ever comes from here on.
    FakeAuth().Script().Always(platform::CloudAuthCall::GetIdToken, platform::ScriptedOutcome::Never());

    const engine::TaskHandle handle = engine::StartTask(*login_, login_->LoginAnonimous(Recorder()));
    ASSERT_TRUE(Until([&] { return !reports_.empty(); }));
    harness_.Step(5);

    EXPECT_EQ(reports_, (std::vector<Reported>{{Code::SUCCESS, ""}}));
    EXPECT_EQ(handle.IsDone(), c.alreadyAnonymous);
    engine::StopAllTasks(*login_);
    FakeAuth().Script().Clear(platform::CloudAuthCall::GetIdToken);
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, AnonymousSignInFailures) {
  const std::string failed = "An error ocurred: Check your credentials and connection";
  const std::vector<std::pair<platform::ScriptedOutcome, Reported>> cases = {
      {platform::ScriptedOutcome::Cancelled(), {Code::INTERNAL_ERROR, Translated("LOGIN/TID_TEXT_LOGIN_CANCELED")}},
      {platform::ScriptedOutcome::Failure({"refused"}), {Code::INTERNAL_ERROR, failed}},
      {platform::ScriptedOutcome::Failure({"outer", "deep"}), {Code::INTERNAL_ERROR, failed + "\ndeep"}},
  };
  for (const auto& [outcome, expected] : cases) {
    SCOPED_TRACE(expected.text);
    reports_.clear();
    FakeAuth().Script().Once(platform::CloudAuthCall::SignInAnonymously, outcome);
    ASSERT_TRUE(Run(login_->LoginAnonimous(Recorder())));
    EXPECT_EQ(reports_, (std::vector<Reported>{expected}));
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, AnswerForAStoppedSequenceChangesNothing) {
  const std::string token = cloud_.accounts.IssueCustomToken("player-8");
  FakeAuth().Script().Once(platform::CloudAuthCall::SignInWithCustomToken, platform::ScriptedOutcome::Success(5));
  engine::StartTask(*login_, login_->LoginSessionWithCustomToken(token, Recorder()));
  engine::StopAllTasks(*login_);
  harness_.Step(20);
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(SequencesTest, TolkTokenExchange) {
  struct Case {
    const char* name;
    bool hasGameAccount;
    Code expected;
  };
  accounts_->SetTolkPlayer("tolk-1", local_backend::AuthRoutes::NewPlayer("tolk"));
  for (const Case& c : {Case{"known", true, Code::SUCCESS}, Case{"no game account", false, Code::USER_NOT_FOUND}}) {
    SCOPED_TRACE(c.name);
    reports_.clear();
    ASSERT_TRUE(Run(login_->GetQXTokenWithTolkToken(Recorder(), c.hasGameAccount ? "tolk-1" : "tolk-2")));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].code, c.expected);
    // The custom token on success signs in as the Tolk account's user.
    EXPECT_EQ(cloud_.accounts.RedeemCustomToken(reports_[0].text).has_value(), c.hasGameAccount);
  }
  EXPECT_EQ(nlohmann::json::parse(backend_.RequestsTo("auth/tolk/login")[0].body),
            (nlohmann::json{{"token", "tolk-1"}}));
}

TEST_F(SequencesTest, EmailVerificationPrompt) {
  struct Case {
    const char* name;
    bool accept;
    std::vector<Reported> expected;
  };
  const std::vector<Case> cases = {
      {"accepted", true, {{Code::UNVERIFIED_EMAIL, ""}}},
      {"cancelled",
       false,
       {{Code::UNVERIFIED_EMAIL, ""}, {Code::INTERNAL_ERROR, Translated("LOGIN/TID_VERIFY_FOR_TOLK_ID")}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports_.clear();
    const engine::TaskHandle handle = engine::StartTask(*login_, login_->HandleAskVerification(Recorder()));
    harness_.Step(2);
    EXPECT_TRUE(handle.IsRunning());
    ui::PopupConfirmationHandler& popup = popups_.Confirmation();
    const ui::PopupTexts texts = popup.ShownTexts();
    EXPECT_EQ(texts.text, Translated("LOGIN/TID_EMAIL_NOT_VERIFIED"));
    EXPECT_EQ(texts.buttons,
              (std::vector<std::string>{Translated("POPUPS/TID_TEXT_ACCEPT"), Translated("MISC/TID_BUTTON_CANCEL")}));
    // A background click does not answer it.
    popup.OnBackgroundClicked();
    harness_.Step(2);
    EXPECT_TRUE(handle.IsRunning());
    if (c.accept)
      popup.ClickConfirm();
    else
      popup.ClickCancel();
    ASSERT_TRUE(Until([&] { return handle.IsDone(); }));
    EXPECT_EQ(reports_, c.expected);
  }
}

}  // namespace

namespace {

TEST_F(SequencesTest, ThePersistentSessionServesWithoutAStandIn) {
  using Mode = account::PersistentAuthManager::LoginMode;
  login_->m_Session.Clear();
  auto& real = engine_.CreateObject("PersistentAuth").Add<account::PersistentAuthManager>();
  SignInAs("remembered-user");
  real.m_UserLoginType = Mode::REMEMBER_CREDENTIALS_LOGIN;
  real.m_QXTokenReceived = false;

  ASSERT_TRUE(Run(login_->CheckIfUserAlreadyLogged(false)));
  EXPECT_TRUE(real.m_QXTokenReceived);
  EXPECT_EQ(real.m_UserLoginType, Mode::REMEMBER_CREDENTIALS_LOGIN);

  ASSERT_TRUE(Run(login_->CheckIfUserAlreadyLogged(true)));
  EXPECT_EQ(real.m_UserLoginType, Mode::NORMAL_LOGIN);
  EXPECT_FALSE(real.m_QXTokenReceived);
  EXPECT_EQ(ThreadErrors(), 0u);
}

}  // namespace
