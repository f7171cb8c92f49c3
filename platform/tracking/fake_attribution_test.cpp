/*
 * Drives one FakeAttribution on a harness engine and checks what it remembers against what it
 * journals. Referrals are raised first and arrive only when the harness steps a frame; the other
 * calls are checked without a step.
 */
#include "platform/tracking/fake_attribution.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "platform/testing/journal_checks.h"

namespace platform {
namespace {

class FakeAttributionTest : public ::testing::Test {
 protected:
  engine::Harness h;
  FakeAttribution attribution{h.GetEngine()};
};

TEST_F(FakeAttributionTest, RecordsStartUserIdAndEvents) {
  EXPECT_FALSE(attribution.Started());
  attribution.Start();
  attribution.SetCustomerUserId("player-7");
  attribution.SendEvent("af_game_entered", {{"af_param_1", "GOOGLE_1.0"}, {"af_customer_user_id", "player-7"}});
  EXPECT_TRUE(attribution.Started());
  EXPECT_EQ(attribution.CustomerUserId(), "player-7");
  ASSERT_EQ(attribution.Events().size(), 1u);
  EXPECT_EQ(attribution.Events()[0].parameters[1], (TextParameter{"af_customer_user_id", "player-7"}));
  // Start, SetCustomerUserId and SendEvent journal one entry each, which makes 3.
  EXPECT_EQ(h.GetJournal().Count("attribution"), 3u);
}

TEST_F(FakeAttributionTest, AReferralReachesSubscribersNextFrameOnTheMainThread) {
  std::vector<std::string> codes;
  engine::Engine& e = h.GetEngine();
  attribution.ReferralDetected().Add(this, [&](const std::string& code) {
    e.CreateObject("referral seen");  // the handler stores a preference: main thread only
    codes.push_back(code);
  });
  attribution.RaiseReferral("FRIEND42");
  // RaiseReferral only schedules the code; nothing may arrive before the step below.
  EXPECT_TRUE(codes.empty());
  h.Step();
  EXPECT_EQ(codes, (std::vector<std::string>{"FRIEND42"}));
  EXPECT_EQ(test_support::ThreadErrors(h.GetJournal()), 0u);
}

TEST_F(FakeAttributionTest, TheUninstallTokenIsKeptButNeverJournalled) {
  attribution.UpdateServerUninstallToken("push-token-abcdef");
  EXPECT_EQ(attribution.UninstallToken(), "push-token-abcdef");
  // The call must still leave its entry, otherwise the check below would pass on an empty journal.
  EXPECT_EQ(h.GetJournal().Count("attribution", "UpdateServerUninstallToken"), 1u);
  EXPECT_TRUE(test_support::JournalHides(h.GetJournal(), "push-token-abcdef"));
}

}  // namespace
}  // namespace platform
