#include "platform/tracking/fake_analytics.h"

#include <gtest/gtest.h>

#include "engine/core/journal.h"

namespace platform {
namespace {

TEST(FakeCloudAnalytics, RecordsEventsWithParametersInOrderAndJournalsThem) {
  engine::Journal journal;
  FakeCloudAnalytics analytics(journal);
  analytics.LogEvent("fb_game_opened", {{"source_platform", "GOOGLE_1.0"}});
  analytics.LogEvent("level_up", {{"source_platform", "GOOGLE_1.0"}, {"value", "3"}, {"score", "120"}});
  analytics.LogEvent("fb_game_opened", {});
  ASSERT_EQ(analytics.Events().size(), 3u);
  EXPECT_EQ(analytics.Events()[1].parameters,
            (TextParameters{{"source_platform", "GOOGLE_1.0"}, {"value", "3"}, {"score", "120"}}));
  EXPECT_EQ(analytics.Named("fb_game_opened").size(), 2u);
  auto entries = journal.Find("analytics", "LogEvent");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].Field("event"), "level_up");
  EXPECT_EQ(entries[1].Field("score"), "120");
}

TEST(FakeEngineAnalytics, RecordsTransactionsWhoseAmountIsAnInvariantDecimal) {
  struct Case {
    const char* amount;
    bool accepted;
  };
  const Case cases[] = {{"4.99", true},  {"10", true},     {"-1.5", true}, {"0.0", true},
                        {"4,99", false}, {"", false},      {"1.", false},  {".5", false},
                        {"1e3", false},  {" 4.99", false}, {"NaN", false}, {"1.2.3", false}};
  for (const Case& c : cases) {
    engine::Journal journal;
    FakeEngineAnalytics analytics(journal);
    analytics.Transaction("shop_item_1", c.amount, "USD");
    EXPECT_EQ(analytics.Transactions().size(), c.accepted ? 1u : 0u) << c.amount;
    EXPECT_EQ(journal.CountAtLeast(engine::Level::Error), c.accepted ? 0u : 1u) << c.amount;
    if (c.accepted) {
      EXPECT_EQ(analytics.Transactions()[0], (RecordedTransaction{"shop_item_1", c.amount, "USD"}));
    }
  }
}

}  // namespace
}  // namespace platform
