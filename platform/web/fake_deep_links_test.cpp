#include "platform/web/fake_deep_links.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "platform/testing/journal_checks.h"

namespace platform {
namespace {

TEST(FakeDeepLinks, ALinkArrivesNextFrameOnTheMainThreadAndIsKept) {
  engine::Harness h;
  FakeDeepLinks links(h.GetEngine(), "skarnhold://open");
  EXPECT_EQ(links.LastUrl(), "skarnhold://open");
  std::vector<std::string> seen;
  engine::Engine& e = h.GetEngine();
  links.Activated().Add(&seen, [&](const std::string& url) {
    e.CreateObject("link handler");
    seen.push_back(url);
  });
  links.Deliver("skarnhold://referral?code=FRIEND42");
  links.Deliver("skarnhold://second");
  // Deliver only schedules, so the subscriber has seen nothing yet.
  EXPECT_TRUE(seen.empty());
  h.Step();
  // Both links were delivered before the step, so one frame brings both, in delivery order, and
  // the second ends up as the last link.
  EXPECT_EQ(seen, (std::vector<std::string>{"skarnhold://referral?code=FRIEND42", "skarnhold://second"}));
  EXPECT_EQ(links.LastUrl(), "skarnhold://second");
  EXPECT_EQ(test_support::ThreadErrors(h.GetJournal()), 0u);
}

TEST(FakeDeepLinks, ALinkWithNobodyListeningIsNotLost) {
  engine::Harness h;
  FakeDeepLinks links(h.GetEngine());
  EXPECT_EQ(links.LastUrl(), "");
  links.Deliver("skarnhold://auth?token=abc-secret");
  h.Step();
  EXPECT_EQ(links.LastUrl(), "skarnhold://auth?token=abc-secret");
  // The arrival is journalled even with no subscribers.
  EXPECT_EQ(h.GetJournal().Count("deeplink", "Activated"), 1u);
  EXPECT_TRUE(test_support::JournalHides(h.GetJournal(), "abc-secret"));
}

}  // namespace
}  // namespace platform
