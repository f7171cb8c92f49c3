#include "platform/cloud/fake_cloud_auth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/worker_context.h"
#include "platform/cloud/cloud_accounts.h"
#include "platform/testing/journal_checks.h"

namespace platform {
namespace {

using engine::AsyncStatus;
using test_support::JournalHides;
using test_support::ThreadErrors;

class FakeCloudAuthTest : public ::testing::Test {
 protected:
  FakeCloudAuthTest() { MakeAuth(); }

  void MakeAuth() {
    auth.reset();
    auth = std::make_unique<FakeCloudAuth>(h.GetEngine(), accounts, "DEV");
  }

  // The user a sign-in completed with, stepping until it is done.
  CloudUserPtr Await(const engine::AsyncResult<CloudUserPtr>& result) {
    // EXPECT rather than ASSERT, because gtest's fatal macros work only in functions returning
    // void. A result without a value comes back as null.
    EXPECT_TRUE(h.StepUntil([&] { return result.IsDone(); }, 30));
    const CloudUserPtr* user = result.Value();
    return user != nullptr ? *user : nullptr;
  }
  std::string AwaitToken(CloudUser& user, bool force) {
    auto token = user.GetIdToken(force);
    EXPECT_TRUE(h.StepUntil([&] { return token.IsDone(); }, 30));
    // Without a value the answer is an empty string, so two failed requests would compare equal.
    const std::string* value = token.Value();
    return value != nullptr ? *value : std::string();
  }

  engine::Harness h;
  CloudAccounts accounts;
  std::unique_ptr<FakeCloudAuth> auth;
};

TEST_F(FakeCloudAuthTest, CustomTokenSignsInAsTheBackendsUserOnALaterFrameOnTheWorker) {
  const std::string token = accounts.IssueCustomToken("player-7");
  auto result = auth->SignInWithCustomToken(token);
  bool completedOnWorker = false;
  // Attached while the result is still pending, so it runs at completion and records which context
  // that was.
  result.Then([&](const auto&) { completedOnWorker = engine::WorkerContext::Active(); });
  EXPECT_TRUE(result.IsPending()) << "never inside the call";
  EXPECT_EQ(auth->CurrentUser(), nullptr);
  CloudUserPtr user = Await(result);
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(completedOnWorker);
  EXPECT_EQ(user->UserId(), "player-7");
  EXPECT_FALSE(user->IsAnonymous());
  EXPECT_EQ(auth->CurrentUser(), user);
}

TEST_F(FakeCloudAuthTest, AnonymousSignInMakesANewAnonymousUserEachTime) {
  CloudUserPtr first = Await(auth->SignInAnonymously());
  // No sign-out in between: the second sign-in takes the place of the first user.
  CloudUserPtr second = Await(auth->SignInAnonymously());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->IsAnonymous());
  EXPECT_NE(first->UserId(), second->UserId());
  EXPECT_EQ(auth->CurrentUser(), second);
}

TEST_F(FakeCloudAuthTest, FailuresCarryNestedMessagesAndCancellationIsItsOwnState) {
  // Called before any failure is scripted, so it fails by itself, the accounts having never issued
  // this token. The outcome scripted next goes to the following call of the same kind.
  auto unknown = auth->SignInWithCustomToken("not-issued");
  auth->Script().Once(CloudAuthCall::SignInWithCustomToken,
                      ScriptedOutcome::Failure({"One or more errors occurred.", "Network error", "timeout"}));
  auto scripted = auth->SignInWithCustomToken(accounts.IssueCustomToken("p"));
  auth->Script().Once(CloudAuthCall::SignInAnonymously, ScriptedOutcome::Cancelled());
  auto cancelled = auth->SignInAnonymously();
  h.Step();
  EXPECT_TRUE(unknown.Failed());
  // The unscripted failure is nested three deep as well, so code that unwraps the messages meets
  // the same depth either way.
  EXPECT_EQ(unknown.Errors().size(), 3u);
  EXPECT_EQ(scripted.Errors(), (std::vector<std::string>{"One or more errors occurred.", "Network error", "timeout"}));
  EXPECT_TRUE(cancelled.Cancelled());
  EXPECT_EQ(auth->CurrentUser(), nullptr) << "no failed sign-in signs anybody in";
}

TEST_F(FakeCloudAuthTest, AScriptedDelayHoldsTheResultForThatManyFrames) {
  // With a delay of 4 the result is still pending after three steps and done on the fourth.
  auth->Script().Once(CloudAuthCall::SignInAnonymously, ScriptedOutcome::Success(4));
  auto result = auth->SignInAnonymously();
  h.Step(3);
  EXPECT_TRUE(result.IsPending());
  h.Step();
  EXPECT_TRUE(result.Succeeded());
  auth->Script().Once(CloudAuthCall::SignInAnonymously, ScriptedOutcome::Never());
  auto hanging = auth->SignInAnonymously();
  h.Step(100);
  EXPECT_TRUE(hanging.IsPending());
}

TEST_F(FakeCloudAuthTest, IdTokensAreStableNewOnForcedRefreshAndTheirProjectsOwn) {
  CloudUserPtr user = Await(auth->SignInWithCustomToken(accounts.IssueCustomToken("player-7")));
  ASSERT_NE(user, nullptr);
  const std::string first = AwaitToken(*user, false);
  // Guards the comparisons below, which two empty strings from failed requests would otherwise
  // satisfy.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(AwaitToken(*user, false), first);
  const std::string refreshed = AwaitToken(*user, true);
  EXPECT_NE(refreshed, first);
  // The forced token has replaced the first one, so an unforced request now returns it.
  EXPECT_EQ(AwaitToken(*user, false), refreshed);
  EXPECT_EQ(accounts.VerifyIdToken(refreshed), "player-7") << "the backend can check the header";
  EXPECT_EQ(accounts.VerifyIdToken("forged"), std::nullopt);

  // Another project (another process) that goes the same steps issues
  // other tokens, and neither takes the other's.
  CloudAccounts otherAccounts;
  // Engine, app name and user id match the fixture's; only the accounts differ, so they alone can
  // account for a different token.
  FakeCloudAuth other(h.GetEngine(), otherAccounts, "DEV");
  auto otherUser = other.SignInWithCustomToken(otherAccounts.IssueCustomToken("player-7"));
  ASSERT_TRUE(h.StepUntil([&] { return otherUser.IsDone(); }, 5));
  const CloudUserPtr* made = otherUser.Value();
  ASSERT_NE(made, nullptr);
  const std::string elsewhere = AwaitToken(**made, false);
  // Compared with first because both were taken after one sign-in and one unforced request;
  // refreshed came a step later.
  EXPECT_NE(elsewhere, first);
  EXPECT_EQ(accounts.VerifyIdToken(elsewhere), std::nullopt);
  EXPECT_EQ(otherAccounts.VerifyIdToken(first), std::nullopt);
}

// Nothing a process prints (a user id, how many tokens or accounts it
// made) leads to a token: what the backend checks is drawn at random.
TEST(CloudAccounts, TokensCannotBeWorkedOutFromTheUserOrTheirCount) {
  CloudAccounts accounts;
  std::vector<std::string> custom;
  std::vector<std::string> issued;
  for (const char* user : {"guest-user-1", "guest-user-2"}) {
    // The custom token comes first because it makes the user known to the accounts; for an unknown
    // one, like "nobody" at the end, IssueIdToken gives nothing.
    custom.push_back(accounts.IssueCustomToken(user));
    for (int i = 0; i < 3; ++i) issued.push_back(accounts.IssueIdToken(user));
  }
  for (const std::string& token : custom) {
    EXPECT_EQ(token.find("guest-user"), std::string::npos) << token;
    EXPECT_TRUE(accounts.RedeemCustomToken(token).has_value());
  }
  for (const std::string& token : issued) {
    EXPECT_EQ(token.find("guest-user"), std::string::npos) << token;
    // Three id tokens for each of two users make six in the list, and a count of 1 rules out a
    // repeat within a user or across both.
    EXPECT_EQ(std::count(issued.begin(), issued.end(), token), 1) << "each token is new: " << token;
  }
  // A real token is accepted, which gives the refusals below their meaning: the check does not
  // simply refuse everything.
  EXPECT_EQ(accounts.VerifyIdToken(accounts.CurrentIdToken("guest-user-1")), "guest-user-1");
  // The forms a counted token would take.
  const std::vector<std::string> guessed = {"id-token-guest-user-1-1", "id-token-guest-user-1-3",
                                            "id-token-guest-user-2-1", "custom-token-000001",
                                            "custom-token-000002",     "id-token-"};
  for (const std::string& guess : guessed) {
    SCOPED_TRACE(guess);
    EXPECT_EQ(accounts.VerifyIdToken(guess), std::nullopt);
    EXPECT_FALSE(accounts.RedeemCustomToken(guess).has_value());
  }
  // Refusals come back as an empty token: here for an empty user id, then for a user the accounts
  // do not know.
  EXPECT_TRUE(accounts.IssueCustomToken("").empty());
  EXPECT_TRUE(accounts.IssueIdToken("nobody").empty());
}

TEST_F(FakeCloudAuthTest, TheTokenChangeIsRaisedOnTheWorkerAfterSignInRefreshAndSignOut) {
  std::vector<std::string> seen;  // "worker" or "main", then whether a user was there
  // The fixture pointer is the key of this handler; the Remove further down must pass the same
  // one.
  auth->IdTokenChanged().Add(this, [&](CloudAuth& sender) {
    EXPECT_EQ(&sender, auth.get());
    seen.push_back(std::string(engine::WorkerContext::Active() ? "worker" : "main") +
                   (sender.CurrentUser() ? " user" : " none"));
  });
  CloudUserPtr user = Await(auth->SignInWithCustomToken(accounts.IssueCustomToken("p")));
  AwaitToken(*user, true);
  auth->RefreshIdToken();
  // One step is enough for the event of RefreshIdToken. It is the third entry, after those of the
  // sign-in and the forced refresh.
  h.Step();
  auth->SignOut();
  EXPECT_EQ(seen.size(), 3u) << "the sign-out's change comes on a later frame";
  h.Step();
  // The last entry says "none" because CurrentUser is already null when the sign-out's event runs.
  EXPECT_EQ(seen, (std::vector<std::string>{"worker user", "worker user", "worker user", "worker none"}));
  // The user is signed out, so this only steps frames until the request is done; the final count
  // of 4 shows that it raised no change either.
  AwaitToken(*user, false);
  auth->IdTokenChanged().Remove(this);
  Await(auth->SignInAnonymously());
  EXPECT_EQ(seen.size(), 4u) << "a removed handler hears nothing";
}

// What the cloud wrapper must do with the change: fetch the token and hand
// it to the main thread before touching any object.
TEST_F(FakeCloudAuthTest, AHandlerTouchingObjectsWithoutTheHandOverIsCaught) {
  engine::Engine& e = h.GetEngine();
  // The event runs in the worker context, where creating an object is journalled as a thread
  // error.
  auth->IdTokenChanged().Add(this, [&](CloudAuth&) { e.CreateObject("too early"); });
  Await(auth->SignInAnonymously());
  EXPECT_GE(ThreadErrors(h.GetJournal()), 1u);

  auth->IdTokenChanged().Remove(this);
  // Clears the errors provoked above, so the count of 0 at the end speaks for the second handler
  // alone.
  h.GetJournal().Clear();
  std::optional<std::string> header;
  auth->IdTokenChanged().Add(this, [&](CloudAuth& sender) {
    CloudUserPtr current = sender.CurrentUser();
    // The change is also raised after a sign-out, when there is no user to ask for a token.
    if (!current) return;
    current->GetIdToken(false).Then([&](const engine::AsyncResult<std::string>& token) {
      if (!token.Succeeded()) return;
      const std::string* got = token.Value();
      if (got == nullptr) return;
      // Copied out of the result, since the posted function runs later and must not depend on the
      // pointer into it.
      std::string value = *got;
      e.GetDispatcher().Post([&, value] {
        e.CreateObject("token holder");
        // Written through a reference to a local of the test, which is why the test steps until
        // header is set before it ends.
        header = value;
      });
    });
  });
  Await(auth->SignInWithCustomToken(accounts.IssueCustomToken("p")));
  EXPECT_TRUE(h.StepUntil([&] { return header.has_value(); }, 10));
  EXPECT_EQ(ThreadErrors(h.GetJournal()), 0u);
  EXPECT_NE(e.FindByName("token holder"), nullptr);
}

TEST_F(FakeCloudAuthTest, SignOutEndsTheUserAndDoesNothingWithNobodySignedIn) {
  // Nobody is signed in yet, so this must leave no event behind, not even on the next frame.
  auth->SignOut();
  h.Step();
  EXPECT_EQ(h.GetJournal().Count("cloud.auth", "IdTokenChanged"), 0u);
  CloudUserPtr user = Await(auth->SignInWithCustomToken(accounts.IssueCustomToken("p")));
  auth->SignOut();
  // CurrentUser changes inside the SignOut call, with no step needed; only the event waits for a
  // frame.
  EXPECT_EQ(auth->CurrentUser(), nullptr);
  EXPECT_EQ(user->UserId(), "p") << "the old user object still answers its queries";
  auto token = user->GetIdToken(false);
  auto reload = user->Reload();
  h.Step();
  EXPECT_TRUE(token.Failed());
  EXPECT_TRUE(reload.Failed());
}

TEST_F(FakeCloudAuthTest, TheSignedInUserSurvivesARestartPerApp) {
  CloudUserPtr user = Await(auth->SignInWithCustomToken(accounts.IssueCustomToken("player-7")));
  const std::string token = AwaitToken(*user, false);
  auth.reset();
  h.Restart();
  MakeAuth();
  ASSERT_NE(auth->CurrentUser(), nullptr) << "known at once, before any sign-in";
  EXPECT_EQ(auth->CurrentUser()->UserId(), "player-7");
  // The same token as before: the restart neither signs in again nor issues a new one.
  EXPECT_EQ(AwaitToken(*auth->CurrentUser(), false), token);
  FakeCloudAuth production(h.GetEngine(), accounts, "[DEFAULT]");
  EXPECT_EQ(production.CurrentUser(), nullptr) << "another app keeps its own sign-in";

  auth->SignOut();
  auth.reset();
  h.Restart();
  MakeAuth();
  EXPECT_EQ(auth->CurrentUser(), nullptr);
}

TEST_F(FakeCloudAuthTest, ReloadPicksUpTheProfileTheBackendChanged) {
  CloudUserPtr user = Await(auth->SignInWithCustomToken(accounts.IssueCustomToken("p")));
  EXPECT_EQ(user->Email(), "");
  ASSERT_TRUE(accounts.SetProfile("p", "p@example.test", true));
  // The user object keeps the profile it had; a change in the accounts reaches it through Reload.
  EXPECT_EQ(user->Email(), "") << "not before the reload";
  auto reload = user->Reload();
  ASSERT_TRUE(h.StepUntil([&] { return reload.IsDone(); }, 5));
  EXPECT_TRUE(reload.Succeeded());
  EXPECT_EQ(user->Email(), "p@example.test");
  EXPECT_TRUE(user->IsEmailVerified());
  EXPECT_FALSE(accounts.SetProfile("nobody", "x", true));
}

TEST_F(FakeCloudAuthTest, EveryCallIsJournalledWithoutItsTokens) {
  const std::string custom = accounts.IssueCustomToken("player-7");
  CloudUserPtr user = Await(auth->SignInWithCustomToken(custom));
  const std::string idToken = AwaitToken(*user, false);
  const std::string refreshed = AwaitToken(*user, true);
  auth->RefreshIdToken();
  h.Step();
  // RefreshIdToken hands no token back, so the newest one is read from the accounts to be looked
  // for in the journal.
  const std::string latest = accounts.CurrentIdToken("player-7");
  auth->SignOut();
  h.Step();
  const engine::Journal& journal = h.GetJournal();
  // Shows first that the calls were journalled at all; an empty journal would hide every token.
  for (const char* call : {"SignInWithCustomToken", "GetIdToken", "RefreshIdToken", "SignOut", "IdTokenChanged"}) {
    EXPECT_GE(journal.Count("cloud.auth", call), 1u) << call;
  }
  for (const std::string& secret : {custom, idToken, refreshed, latest}) {
    ASSERT_FALSE(secret.empty());
    EXPECT_TRUE(JournalHides(journal, secret));
  }
}

}  // namespace
}  // namespace platform
