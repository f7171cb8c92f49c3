#include "platform/web/fake_browser.h"

#include <gtest/gtest.h>

#include "engine/core/journal.h"
#include "platform/testing/journal_checks.h"

namespace platform {
namespace {

TEST(FakeBrowser, RecordsOpenedAddressesAndIgnoresAnEmptyOne) {
  engine::Journal journal;
  FakeBrowser browser(journal);
  browser.OpenUrl("https://example.test/store/apps/details?id=com.skarnhold.client");
  browser.OpenUrl("");
  browser.OpenUrl("https://example.test/legal");
  EXPECT_EQ(browser.Opened(),
            (std::vector<std::string>{"https://example.test/store/apps/details?id=com.skarnhold.client",
                                      "https://example.test/legal"}));
  // Two opened addresses plus the warning for the empty one, whose text also starts with OpenUrl.
  EXPECT_EQ(journal.Count("browser", "OpenUrl"), 3u);
  EXPECT_EQ(journal.CountAtLeast(engine::Level::Warning), 1u);
}

TEST(FakeBrowser, AnAddressCarryingATokenIsJournalledWithoutIt) {
  engine::Journal journal;
  FakeBrowser browser(journal);
  FakeCustomTabs tabs(journal);
  browser.OpenUrl("https://example.test/cb?state=1&token=tok-secret-1");
  (void)tabs.Open({"https://example.test/cb#access_token=tok-secret-2", "#1E192E", true, true, true});
  // The record keeps the token, so tests can compare the exact address; only the journal hides it.
  EXPECT_EQ(browser.Opened()[0], "https://example.test/cb?state=1&token=tok-secret-1") << "opened as given";
  EXPECT_TRUE(test_support::JournalHides(journal, "tok-secret-1"));
  // This token came through a tab, and in the fragment after '#' rather than in the query.
  EXPECT_TRUE(test_support::JournalHides(journal, "tok-secret-2"));
  // Only the token's value is replaced; its name and state=1 stay readable.
  EXPECT_EQ(journal.Find("browser", "OpenUrl")[0].Field("url"), "https://example.test/cb?state=1&token=<redacted>");
}

TEST(FakeCustomTabs, OpensWithItsOptionsOrFailsWhileUnavailable) {
  engine::Journal journal;
  FakeCustomTabs tabs(journal);
  const CustomTabRequest request{"https://example.test/login?authId=a1", "#1E192E", true, true, true};
  ASSERT_TRUE(tabs.Open(request).Ok());
  ASSERT_EQ(tabs.Opened().size(), 1u);
  EXPECT_EQ(journal.Find("customtab", "Open")[0].Field("toolbarColor"), "#1E192E");

  tabs.MakeUnavailable("No activity found to handle the intent");
  Result<void> failed = tabs.Open(request);
  ASSERT_FALSE(failed.Ok());
  // The message given to MakeUnavailable comes back unchanged in the error.
  EXPECT_EQ(failed.GetError().message, "No activity found to handle the intent");
  EXPECT_EQ(tabs.Opened().size(), 1u) << "a failed open opens nothing";
  // A default request has an empty url, so this one is refused for its address, before the
  // scripted failure is looked at.
  EXPECT_FALSE(tabs.Open({}).Ok());
  tabs.MakeAvailable();
  // The same request succeeds again, since MakeAvailable cleared the failure and nothing else had
  // changed.
  EXPECT_TRUE(tabs.Open(request).Ok());
}

}  // namespace
}  // namespace platform
