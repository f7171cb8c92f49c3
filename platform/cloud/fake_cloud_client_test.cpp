#include "platform/cloud/fake_cloud_client.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/harness.h"
#include "engine/core/worker_context.h"
#include "platform/cloud/fake_cloud.h"
#include "platform/cloud/fake_cloud_auth.h"
#include "platform/cloud/fake_cloud_database.h"
#include "platform/testing/journal_checks.h"

namespace platform {
namespace {

const CloudAppOptions kDevOptions{"1:123:android:abc", "dev-api-key-0123456789", "123", "skarn-dev",
                                  "https://skarn-dev.example.test"};

class FakeCloudClientTest : public ::testing::Test {
 protected:
  engine::Harness h;
  FakeCloud cloud;
  // Declared last because it is built from the engine and the cloud above, and is destroyed before
  // them.
  FakeCloudClient client{h.GetEngine(), cloud, CloudAppOptions{"prod-app", "prod-api-key-secret", "9", "skarn", ""}};
};

TEST_F(FakeCloudClientTest, TheDefaultAppAndANamedAppAreDistinctAndEachMadeOnce) {
  CloudApp& production = client.DefaultApp();
  CloudApp& dev = client.CreateApp(kDevOptions, "DEV");
  EXPECT_TRUE(production.IsDefault());
  EXPECT_EQ(production.Name(), "[DEFAULT]");
  EXPECT_FALSE(dev.IsDefault());
  EXPECT_EQ(dev.Name(), "DEV");
  EXPECT_EQ(dev.Options(), kDevOptions);
  EXPECT_EQ(&client.DefaultApp(), &production);
  EXPECT_EQ(&client.CreateApp(kDevOptions, "DEV"), &dev);
  EXPECT_NE(&dev.Auth(), &production.Auth());
  // Asking again with equal options is no error; the count rises to 1 only with the changed
  // projectId below.
  EXPECT_EQ(h.GetJournal().CountAtLeast(engine::Level::Error), 0u);

  CloudAppOptions other = kDevOptions;
  other.projectId = "elsewhere";
  EXPECT_EQ(&client.CreateApp(other, "DEV"), &dev);
  EXPECT_EQ(dev.Options(), kDevOptions) << "an app is never replaced";
  EXPECT_EQ(h.GetJournal().CountAtLeast(engine::Level::Error), 1u);
}

TEST_F(FakeCloudClientTest, TheDependencyCheckCompletesOnTheWorkerWithTheScriptedStatus) {
  for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableUpdateRequired}) {
    // The same client serves both rounds, so the second shows that a new status replaces the one
    // before.
    client.SetDependencyStatus(status);
    auto result = client.CheckAndFixDependencies();
    bool onWorker = false;
    result.Then([&](const auto&) { onWorker = engine::WorkerContext::Active(); });
    EXPECT_TRUE(result.IsPending());
    h.Step();
    const DependencyStatus* got = result.Value();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, status) << ToString(status);
    EXPECT_TRUE(onWorker);
  }
  // A scripted failure wins over the status, which is still UnavailableUpdateRequired from the
  // last round.
  client.Script().Once(CloudClientCall::CheckAndFixDependencies, ScriptedOutcome::Failure({"Play services missing"}));
  auto failed = client.CheckAndFixDependencies();
  h.Step();
  EXPECT_EQ(failed.Error(), "Play services missing");
}

TEST_F(FakeCloudClientTest, AppsShareTheOneProjectInMemory) {
  // Written straight to the store before the app exists, so the read below can find it only if the
  // app uses this same cloud.
  ASSERT_TRUE(cloud.documents.Set("dev_server_data/--server_config--", nlohmann::json{{"v", 1}}).Ok());
  CloudApp& dev = client.CreateApp(kDevOptions, "DEV");
  auto read = dev.Database().Get(DocumentRef::FromPath("dev_server_data/--server_config--"));
  auto signIn = dev.Auth().SignInWithCustomToken(cloud.accounts.IssueCustomToken("p1"));
  // The read and the sign-in are both under way, and one step completes the two.
  h.Step();
  const DocumentSnapshot* snapshot = read.Value();
  ASSERT_NE(snapshot, nullptr);
  EXPECT_TRUE(snapshot->Exists());
  ASSERT_TRUE(signIn.Succeeded());
  // The accounts file the sign-in under the app's name, which is how apps sharing them keep
  // separate users.
  EXPECT_EQ(cloud.accounts.RememberedSignIn("DEV"), "p1");
  FakeCloudApp* found = client.FindApp("DEV");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->FakeAuth().AppName(), "DEV");
  // A lookup by FindApp never makes an app, unlike CreateApp.
  EXPECT_EQ(client.FindApp("nothing"), nullptr);
}

TEST_F(FakeCloudClientTest, AppOptionsAreJournalledWithoutTheirKeys) {
  client.DefaultApp();
  client.CreateApp(kDevOptions, "DEV");
  EXPECT_EQ(h.GetJournal().Count("cloud.app"), 2u);
  // The default app is journalled as "DefaultApp", so the first "CreateApp" entry is the one for
  // "DEV".
  EXPECT_EQ(h.GetJournal().Find("cloud.app", "CreateApp")[0].Field("projectId"), "skarn-dev");
  EXPECT_TRUE(test_support::JournalHides(h.GetJournal(), kDevOptions.apiKey));
  EXPECT_TRUE(test_support::JournalHides(h.GetJournal(), "prod-api-key-secret"));
}

}  // namespace
}  // namespace platform
