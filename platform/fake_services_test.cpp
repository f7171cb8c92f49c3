#include "platform/fake_services.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/harness.h"
#include "platform/cloud/cloud_auth.h"
#include "platform/cloud/cloud_database.h"

namespace platform {
namespace {

// A process restart as the tests play it: the engine and its stand-ins go,
// the cloud stays; the new stand-ins find the remembered user and the
// documents the backend wrote meanwhile.
TEST(FakeServices, NewServicesAfterARestartSeeTheSameCloudAndTheRememberedUser) {
  engine::Harness h;
  FakeCloud cloud;
  auto services = std::make_unique<FakeServices>(h.GetEngine(), cloud);
  CloudApp& app = services->cloud.CreateApp({"app", "key", "1", "proj", ""}, "DEV");
  auto signIn = app.Auth().SignInWithCustomToken(cloud.accounts.IssueCustomToken("player-7"));
  h.Step();
  ASSERT_TRUE(signIn.Succeeded());

  services.reset();
  h.Restart();
  ASSERT_TRUE(cloud.documents.Set("dev_notifications/player-7", nlohmann::json{{"m_QueueId", 0}}).Ok());
  services = std::make_unique<FakeServices>(h.GetEngine(), cloud);
  CloudApp& again = services->cloud.CreateApp({"app", "key", "1", "proj", ""}, "DEV");
  CloudUserPtr user = again.Auth().CurrentUser();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->UserId(), "player-7");
  int snapshots = 0;
  again.Database().Listen(Collection("dev_notifications").Document(user->UserId()),
                          [&](const DocumentSnapshot& s) { snapshots += s.Exists() ? 1 : 0; });
  h.Step();
  EXPECT_EQ(snapshots, 1);
}

}  // namespace
}  // namespace platform
