/*
 * Copies two texts in turn and checks that the clipboard keeps just the last while the journal
 * keeps both.
 */
#include "platform/web/fake_clipboard.h"

#include <gtest/gtest.h>

#include "engine/core/journal.h"

namespace platform {
namespace {

TEST(FakeClipboard, KeepsTheLastCopiedTextAndJournalsEachCopy) {
  engine::Journal journal;
  FakeClipboard clipboard(journal);
  EXPECT_EQ(clipboard.Text(), "");
  clipboard.SetText("MATCH-CODE-1");
  clipboard.SetText("https://example.test/store/apps/details?id=com.skarnhold.client");
  EXPECT_EQ(clipboard.Text(), "https://example.test/store/apps/details?id=com.skarnhold.client");
  ASSERT_EQ(journal.Count("clipboard", "SetText"), 2u);
  // Index 0 is the oldest entry, so the first copy is still found here after being overwritten.
  EXPECT_EQ(journal.Find("clipboard")[0].Field("text"), "MATCH-CODE-1");
}

}  // namespace
}  // namespace platform
