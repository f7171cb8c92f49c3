/*
 * Checks the choice of cloud app, the one-time creation of the services, the auth service's
 * sign-in behaviour and the JSON names of the auth records. The fixture fills in the development
 * settings and selects DEV. Most auth tests then call Start and wait for sign-in tasks by stepping
 * the harness, with fake accounts standing in for the cloud side.
 */
#include "net/cloud/cloud_services.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/client_settings.h"
#include "engine/core/engine.h"
#include "engine/core/worker_context.h"
#include "net/cloud/cloud_auth_records.h"
#include "net/testing/rest_fixture.h"
#include "net/testing/session_stand_ins.h"
#include "platform/cloud/fake_cloud_auth.h"

namespace {

using net::CloudServices;

// Kept as one constant so that the same text can be compared with the app's options and searched
// for in the journal.
constexpr const char* kApiKey = "TESTapiKEY-0123456789abcdefghijklmnopqr";

class CloudServicesTest : public net_testing::SessionTest {
 protected:
  // The settings have to be in place before an app is made, because DevelopmentOptions reads them
  // at that moment.
  CloudServicesTest() {
    auto& settings = harness_->Facility<core::ClientSettings>();
    settings.Override(CloudServices::kDevAppIdKey, "app-1");
    settings.Override(CloudServices::kDevApiKeyKey, kApiKey);
    settings.Override(CloudServices::kDevSenderIdKey, "4242");
    settings.Override(CloudServices::kDevProjectIdKey, "project-dev1");
    settings.Override(CloudServices::kDevDatabaseUrlKey, "https://db.test");
    slots_.backendTarget.target = BackendTarget::DEV;
  }

  net::ICloudAuthService& Start() {
    CloudServices::CreateServices();
    net::ICloudAuthService* auth = CloudServices::Auth();
    EXPECT_NE(auth, nullptr);
    auth->Initialize();
    return *auth;
  }

  // Steps the harness until the task is done, with a bound of 20 so that a stuck task fails the
  // test instead of hanging it. A task without a value gives null. EXPECT is used because ASSERT
  // cannot return from a function with a result.
  std::shared_ptr<net::ICloudUser> Await(const net::CloudUserTask& task) {
    EXPECT_TRUE(harness_.StepUntil([&] { return task.IsDone(); }, 20));
    const std::shared_ptr<net::ICloudUser>* user = task.Value();
    if (user == nullptr) return nullptr;
    return *user;
  }

  // The cast is to a reference, so an auth object of another type throws std::bad_cast rather than
  // giving null.
  platform::FakeCloudAuth& FakeAuth() { return dynamic_cast<platform::FakeCloudAuth&>(CloudServices::App()->Auth()); }
};

TEST_F(CloudServicesTest, ProductionUsesTheDefaultAppEveryOtherTargetTheDevelopmentApp) {
  for (BackendTarget target : {BackendTarget::PROD, BackendTarget::DEV, BackendTarget::STAGE, BackendTarget::DEMO}) {
    slots_.backendTarget.target = target;
    // Called directly, without CreateServices, because it chooses the app afresh on each call
    // while CreateServices would stop after the first pass.
    CloudServices::SetUpApp();
    platform::CloudApp* app = CloudServices::App();
    ASSERT_NE(app, nullptr);
    if (target == BackendTarget::PROD) {
      EXPECT_TRUE(app->IsDefault());
    } else {
      // The target's name is added to the message because the loop would otherwise not show which
      // target failed.
      EXPECT_FALSE(app->IsDefault()) << BackendTargetName(target);
      EXPECT_EQ(app->Name(), "DEV");
      EXPECT_EQ(app->Options(),
                (platform::CloudAppOptions{"app-1", kApiKey, "4242", "project-dev1", "https://db.test"}));
    }
  }
  // Setting up the development app must not leave its API key in the journal.
  EXPECT_FALSE(net_testing::JournalHolds(harness_.GetJournal(), kApiKey));
}

TEST_F(CloudServicesTest, ServicesAreMadeOnce) {
  CloudServices::CreateServices();
  net::ICloudAuthService* auth = CloudServices::Auth();
  ASSERT_NE(auth, nullptr);
  EXPECT_NE(CloudServices::Placeholder(), nullptr);
  EXPECT_NE(CloudServices::Database(), nullptr);
  CloudServices::CreateServices();
  // An unchanged address shows that the second call did not build a new auth service.
  EXPECT_EQ(CloudServices::Auth(), auth);
}

TEST_F(CloudServicesTest, AUserKeptFromAnEarlierRunIsCurrentAtOnce) {
  cloud_.accounts.IssueCustomToken("u-kept");
  // The sign-in is remembered under "DEV", the name of the app the fixture's target selects, and
  // before Start, so that it is already there when the auth service initializes.
  cloud_.accounts.RememberSignIn("DEV", "u-kept");
  net::ICloudAuthService& auth = Start();
  ASSERT_NE(auth.GetCurrentUser(), nullptr);
  EXPECT_EQ(auth.GetCurrentUser()->GetUserId(), "u-kept");
}

TEST_F(CloudServicesTest, SignInsReuseOneUserWrapper) {
  net::ICloudAuthService& auth = Start();
  EXPECT_EQ(auth.GetCurrentUser(), nullptr);
  const auto first = Await(auth.SignInWithCustomToken(cloud_.accounts.IssueCustomToken("u1")));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetUserId(), "u1");
  const auto second = Await(auth.SignInWithCustomToken(cloud_.accounts.IssueCustomToken("u2")));
  // Both sign-ins return the same object, so a pointer kept from the first one reports "u2" after
  // the second.
  EXPECT_EQ(second, first);
  EXPECT_EQ(first->GetUserId(), "u2");
}

TEST_F(CloudServicesTest, AFailedSignInKeepsTheClientsMessages) {
  net::ICloudAuthService& auth = Start();
  const net::CloudUserTask task = auth.SignInWithCustomToken("not-a-token");
  // The task is stepped by hand rather than through Await because the test needs its errors, not
  // its user.
  ASSERT_TRUE(harness_.StepUntil([&] { return task.IsDone(); }, 20));
  EXPECT_TRUE(task.Failed());
  EXPECT_FALSE(task.Errors().empty());
  EXPECT_EQ(auth.GetCurrentUser(), nullptr);
}

TEST_F(CloudServicesTest, OnlyANonAnonymousUserCountsAsAnAccount) {
  net::ICloudAuthService& auth = Start();
  EXPECT_FALSE(auth.IsSignedInWithAccount());
  // An anonymous sign-in does yield a user, yet it must not count as an account.
  ASSERT_NE(Await(auth.SignInAnonymously()), nullptr);
  EXPECT_FALSE(auth.IsSignedInWithAccount());
  ASSERT_NE(Await(auth.SignInWithCustomToken(cloud_.accounts.IssueCustomToken("u1"))), nullptr);
  EXPECT_TRUE(auth.IsSignedInWithAccount());
}

TEST_F(CloudServicesTest, SignOutWithNobodyDoesNothing) {
  net::ICloudAuthService& auth = Start();
  auth.SignOut();
  // The journal count shows whether the call reached the client: 0 with nobody signed in, then 1
  // after a real sign-out.
  EXPECT_EQ(harness_.GetJournal().Count("cloud.auth", "SignOut"), 0u);
  ASSERT_NE(Await(auth.SignInAnonymously()), nullptr);
  auth.SignOut();
  EXPECT_EQ(harness_.GetJournal().Count("cloud.auth", "SignOut"), 1u);
}

TEST_F(CloudServicesTest, TokenChangesReachListenersOnTheMainThread) {
  net::ICloudAuthService& auth = Start();
  struct Heard {
    std::string token;
    bool onWorker;
  };
  std::vector<Heard> heard;
  // The address of the vector serves as the listener's key, and the same address removes it below.
  auth.AddTokenListener(&heard, [&](const std::string& token) {
    heard.push_back({token, engine::WorkerContext::Active()});
  });
  ASSERT_NE(Await(auth.SignInWithCustomToken(cloud_.accounts.IssueCustomToken("u1"))), nullptr);
  ASSERT_TRUE(harness_.StepUntil([&] { return !heard.empty(); }, 20));
  EXPECT_FALSE(heard[0].onWorker);
  EXPECT_EQ(heard[0].token, cloud_.accounts.CurrentIdToken("u1"));

  auth.RemoveTokenListener(&heard);
  FakeAuth().RefreshIdToken();
  // Further steps give a late delivery the chance to arrive, so a size that stays at 1 means the
  // removal worked.
  harness_.Step(10);
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(harness_.GetJournal().CountAtLeast(engine::Level::Error), 0u);
}

// Checks both directions: a request written as JSON uses snake case keys such as grant_type, while
// the responses are read from camel case keys such as idToken.
TEST(CloudAuthRecords, UseTheWireNames) {
  const nlohmann::json refresh = net::RefreshIdTokenRequest{"refresh_token", "r1"};
  EXPECT_EQ(refresh, (nlohmann::json{{"grant_type", "refresh_token"}, {"refresh_token", "r1"}}));
  const auto signIn =
      nlohmann::json::parse(R"({"idToken":"i","expiresIn":3600,"localId":"u"})").get<net::SignInResponse>();
  EXPECT_EQ(signIn.idToken, "i");
  EXPECT_EQ(signIn.expiresIn, 3600);
  EXPECT_EQ(signIn.localId, "u");
  const auto users =
      nlohmann::json::parse(R"({"users":[{"localId":"u","emailVerified":true}]})").get<net::UserDataResponse>();
  ASSERT_EQ(users.users.size(), 1u);
  EXPECT_TRUE(users.users[0].emailVerified);
}

}  // namespace
