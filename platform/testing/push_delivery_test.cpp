#include "platform/tracking/fake_push_messaging.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/core/worker_context.h"
#include "platform/testing/journal_checks.h"
#include "platform/tracking/fake_attribution.h"

namespace platform {
namespace {

class FakePushMessagingTest : public ::testing::Test {
 protected:
  engine::Harness h;
  FakePushMessaging push{h.GetEngine()};
};

TEST_F(FakePushMessagingTest, TokenAndMessagesArriveNextFrameOnTheWorker) {
  std::vector<std::string> seen;
  push.TokenReceived().Add(this, [&](const std::string& token) {
    seen.push_back(std::string(engine::WorkerContext::Active() ? "worker " : "main ") + token);
  });
  push.MessageReceived().Add(this, [&](const PushMessage& message) {
    seen.push_back(std::string(engine::WorkerContext::Active() ? "worker " : "main ") + message.messageId);
  });
  push.DeliverToken("t-1");
  push.DeliverMessage({"msg-1", "sender", "Title", "Body", {{"k", "v"}}});
  EXPECT_TRUE(seen.empty());
  h.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"worker t-1", "worker msg-1"}));
}

// What the backend session does with the token: pass it to attribution and
// log, touching no object; a handler that touches one is caught.
TEST_F(FakePushMessagingTest, PassingTheTokenOnIsFineTouchingObjectsIsCaught) {
  FakeAttribution attribution(h.GetEngine());
  push.TokenReceived().Add(this, [&](const std::string& token) { attribution.UpdateServerUninstallToken(token); });
  push.DeliverToken("t-1");
  h.Step();
  EXPECT_EQ(attribution.UninstallToken(), "t-1");
  EXPECT_EQ(test_support::ThreadErrors(h.GetJournal()), 0u);

  engine::Engine& e = h.GetEngine();
  push.MessageReceived().Add(this, [&](const PushMessage&) { e.CreateObject("popup"); });
  push.DeliverMessage({});
  h.Step();
  EXPECT_GE(test_support::ThreadErrors(h.GetJournal()), 1u);
}

TEST_F(FakePushMessagingTest, TheTokenIsNeverJournalled) {
  push.DeliverToken("registration-secret-123");
  push.DeliverMessage({"msg-9", "sender", "", "", {}});
  h.Step();
  EXPECT_EQ(h.GetJournal().Find("push", "MessageReceived").at(0).Field("messageId"), "msg-9");
  EXPECT_EQ(h.GetJournal().Count("push", "TokenReceived"), 1u);
  EXPECT_TRUE(test_support::JournalHides(h.GetJournal(), "registration-secret-123"));
}

}  // namespace
}  // namespace platform
