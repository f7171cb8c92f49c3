#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "account/login/login_manager.h"
#include "account/oauth/register_oauth.h"
#include "account/oauth/tolk_oauth_manager.h"
#include "account/testing/sequences_fixture.h"
#include "backend/identity_routes.h"
#include "core/settings/client_settings.h"

namespace {

using account_testing::Reported;
using account_testing::Translated;
using Code = BackendResponseCode;
using UrlType = account::TolkOAuthManager::UrlType;

constexpr const char* kProjectId = "prodKEY-identity-0123456789";

// The sequences with the real OAuth client, whose identity platform is the
// local backend's identity listener.
class TolkSequencesTest : public account_testing::SequencesTest {
 protected:
  TolkSequencesTest() {
    auto& settings = engine_.Facility<core::ClientSettings>();
    settings.Override(account::OAuthConfig::kProjectIdKey, kProjectId);
    settings.Override(account::OAuthConfig::kSandboxProjectIdKey, "sandboxKEY-identity-0123456789");
    identity_ =
        std::make_unique<local_backend::IdentityRoutes>(backend_, local_backend::IdentityKeys::FromSettings(settings));
    accounts_->SetTolkTokenCheck([this](std::string_view token) { return identity_->UserOfToken(std::string(token)); });
    session_->oauth = &account::AddTolkOAuth(engine_.CreateObject("PersistentRoot"));
  }

  std::size_t PopupLines(const std::string& part) const { return harness_.GetJournal().Count("ui.popups", part); }
};

TEST_F(TolkSequencesTest, TolkLogInOverTheBrowserPage) {
  struct Case {
    const char* name;
    bool remembered;
    bool hasGameAccount;
    std::vector<Reported> expected;
  };
  const Reported waiting{Code::DISPLAY_MESSAGE, Translated("MISC/TID_TEXT_WAIT_LOGGING")};
  const std::vector<Case> cases = {
      {"normal log-in", false, true, {waiting, {Code::SUCCESS, ""}}},
      // Forced credentials open the page even for a remembered account.
      {"forced over a remembered account", true, true, {waiting, {Code::SUCCESS, ""}}},
      {"no game account",
       false,
       false,
       {waiting, {Code::USER_NOT_FOUND, Translated("ERROR/TID_TOLK_ID_HAS_NO_PROGRESS")}}},
  };
  accounts_->SetTolkPlayer("tolk-known", local_backend::AuthRoutes::NewPlayer("tolk"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string tolkUser = c.hasGameAccount ? "tolk-known" : "tolk-new";
    identity_->CompleteAttemptAs(tolkUser);
    if (c.remembered) SignInAs("remembered-user");
    session_->remembered = c.remembered;
    session_->loads = 0;
    reports_.clear();
    const std::size_t pages = services_.customTabs.Opened().size();

    ASSERT_TRUE(Run(login_->CompleteLoginWithTolk(c.remembered, Recorder(), UrlType::LOGIN)));

    EXPECT_EQ(reports_, c.expected);
    EXPECT_FALSE(session_->remembered);
    EXPECT_EQ(services_.customTabs.Opened().size(), pages + 1);
    EXPECT_EQ(session_->tolkToken, identity_->TolkTokenOf(tolkUser));
    EXPECT_EQ(session_->loads, c.hasGameAccount ? 1 : 0);
    // The waiting popup has gone.
    EXPECT_FALSE(popups_.manager->IsPopupShown(ui::PopupKind::CONFIRMATION));
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(TolkSequencesTest, CancelOnTheWaitingPopup) {
  struct Case {
    const char* name;
    bool soft;
    bool hard;
  };
  for (const Case& c :
       {Case{"no block", false, false}, Case{"soft block", true, false}, Case{"hard block", false, true}}) {
    SCOPED_TRACE(c.name);
    identity_->KeepPending();
    reports_.clear();
    if (c.soft) input_->BlockInput(true);
    if (c.hard) input_->HardBlockInput(true);
    const std::size_t closes = PopupLines("close CONFIRMATION");
    const std::size_t pages = services_.customTabs.Opened().size();

    const engine::TaskHandle handle =
        engine::StartTask(*login_, login_->LoginWithTolkOAuth(Recorder(), UrlType::LOGIN));
    ASSERT_TRUE(Until([&] { return services_.customTabs.Opened().size() > pages; }));
    harness_.Step(3);
    EXPECT_TRUE(handle.IsRunning());
    // The block is lifted while the player may cancel.
    EXPECT_FALSE(input_->IsInputBlocked());
    EXPECT_FALSE(input_->IsHardBlocked());
    ui::PopupConfirmationHandler& popup = popups_.Confirmation();
    const ui::PopupTexts texts = popup.ShownTexts();
    EXPECT_EQ(texts.text, Translated("LOGIN/TID_TEXT_LOGGING"));
    EXPECT_EQ(texts.buttons, (std::vector<std::string>{Translated("MISC/TID_BUTTON_CANCEL")}));
    popup.OnBackgroundClicked();
    harness_.Step(2);
    EXPECT_TRUE(handle.IsRunning());

    popup.ClickCancel();
    ASSERT_TRUE(Until([&] { return handle.IsDone(); }));

    EXPECT_EQ(reports_, (std::vector<Reported>{{Code::INTERNAL_ERROR, Translated("ERROR/TID_LOGIN_ERROR")}}));
    EXPECT_EQ(PopupLines("close CONFIRMATION") - closes, 1u);
    EXPECT_EQ(input_->IsInputBlocked(), c.soft || c.hard);
    EXPECT_EQ(input_->IsHardBlocked(), c.hard);
    EXPECT_TRUE(session_->tolkToken.empty());
    if (c.hard) input_->HardBlockInput(false);
    if (c.soft) input_->BlockInput(false);
  }
  // A success coming after the cancel reaches nobody.
  identity_->CompleteAttemptAs("tolk-late");
  harness_.StepFor(3.0f);
  EXPECT_EQ(reports_.size(), 1u);
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(TolkSequencesTest, SignUpReportsTheCreationTextFirst) {
  struct Case {
    const char* name;
    bool expire;
    Reported last;
  };
  const std::vector<Case> cases = {
      {"completed", false, {Code::SUCCESS, ""}},
      {"expired", true, {Code::INTERNAL_ERROR, Translated("ERROR/TID_INTERNAL_ERROR")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.expire)
      identity_->ExpireAttempts();
    else
      identity_->CompleteAttemptAs("tolk-signup");
    reports_.clear();
    session_->tolkToken.clear();

    ASSERT_TRUE(Run(login_->SignUpTolk(Recorder())));

    EXPECT_EQ(reports_,
              (std::vector<Reported>{{Code::DISPLAY_MESSAGE, Translated("LOGIN/TID_TEXT_CREATING_ACCOUNT")}, c.last}));
    // The Tolk token stays with the session, not in the report.
    EXPECT_EQ(session_->tolkToken, c.expire ? "" : identity_->TolkTokenOf("tolk-signup"));
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(TolkSequencesTest, SecretsStayOutOfTheJournal) {
  // A guest log-in, step by step, to learn its custom token.
  accounts_->SetGuestPlayer("test-device-0001", local_backend::AuthRoutes::NewPlayer("guest"));
  ASSERT_TRUE(Run(login_->GetGuestTokenRequest(Recorder())));
  ASSERT_EQ(reports_.size(), 1u);
  const std::string customToken = reports_[0].text;
  ASSERT_FALSE(customToken.empty());
  ASSERT_TRUE(Run(login_->LoginSessionWithCustomToken(customToken, Recorder())));
  // Then a whole Tolk log-in.
  accounts_->SetTolkPlayer("tolk-secret", local_backend::AuthRoutes::NewPlayer("tolk"));
  identity_->CompleteAttemptAs("tolk-secret");
  ASSERT_TRUE(Run(login_->CompleteLoginWithTolk(false, Recorder(), UrlType::LOGIN)));
  ASSERT_EQ(reports_.back(), (Reported{Code::SUCCESS, ""}));

  std::vector<std::string> secrets = {customToken, identity_->TolkTokenOf("tolk-secret"), kProjectId,
                                      "test-device-0001"};
  for (const std::string& id : identity_->AttemptIds()) secrets.push_back(identity_->AttemptKey(id).value_or(""));
  secrets.insert(secrets.end(), session_->tokens.begin(), session_->tokens.end());
  ASSERT_GE(session_->tokens.size(), 2u);
  for (const std::string& secret : secrets) {
    ASSERT_FALSE(secret.empty());
    EXPECT_TRUE(platform::test_support::JournalHides(harness_.GetJournal(), secret));
  }
  EXPECT_EQ(ThreadErrors(), 0u);
}

TEST_F(TolkSequencesTest, ALateBrowserResultAfterTheCancelIsIgnored) {
  identity_->KeepPending();
  const engine::TaskHandle handle = engine::StartTask(*login_, login_->LoginWithTolkOAuth(Recorder(), UrlType::LOGIN));
  ASSERT_TRUE(Until([&] { return !services_.customTabs.Opened().empty(); }));
  const std::string id = identity_->AttemptIds().back();
  // The next status answer is a success, held back long enough to be
  // under way when the player cancels.
  const nlohmann::json payload = {{"id", id},
                                  {"status", "SUCCESS"},
                                  {"authToken", local_backend::IdentityRoutes::EncryptToken(
                                                    "late-tolk-token", identity_->AttemptKey(id).value(),
                                                    "0123456789abcdef", std::vector<unsigned char>(12, 7))}};
  local_backend::ScriptedReply late;
  late.body =
      nlohmann::json{{"statusCode", 200}, {"strStatusCode", "OK"}, {"payload", payload}, {"message", ""}}.dump();
  late.delayMs = 300;
  backend_.Once("GET", "oauth/authentications/" + id, late);
  ASSERT_TRUE(Until([&] { return backend_.Delayed() == 1; }));

  popups_.Confirmation().ClickCancel();
  ASSERT_TRUE(Until([&] { return handle.IsDone() && backend_.Delayed() == 0 && http_.InFlight() == 0; }));
  harness_.Step(10);

  EXPECT_EQ(reports_, (std::vector<Reported>{{Code::INTERNAL_ERROR, Translated("ERROR/TID_LOGIN_ERROR")}}));
  EXPECT_TRUE(session_->tolkToken.empty());
  // The client did take the late answer: only the sequence ignored it.
  const account::TolkOAuthManager* client = session_->oauth.Get();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(client->HasAuthToken());
  EXPECT_EQ(ThreadErrors(), 0u);
}

}  // namespace
