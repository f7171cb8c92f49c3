/*
 * Runs a table of literal cases through ReplacedAll, the form that returns the changed text.
 */
#include "core/text/replace_all.h"

#include <gtest/gtest.h>

namespace {

struct ReplaceCase {
  const char* text;
  const char* from;
  const char* to;
  const char* expected;
};

TEST(ReplaceAll, ReplacesEachOccurrenceOnceLeftToRight) {
  // The match at 0 in "aaa" uses up two letters, so the last "a" has no partner and stays.
  const ReplaceCase cases[] = {
      {"a%b%c", "%", "7", "a7b7c"},
      {"{nb}x{/nb}", "{nb}", "<nobr>", "<nobr>x{/nb}"},
      // The replacement holds the pattern: it is not searched again.
      {"aa", "a", "aa", "aaaa"},
      {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},
      {"", "a", "b", ""},
      {"abab", "ab", "", ""},
  };
  for (const ReplaceCase& c : cases) {
    EXPECT_EQ(GameUtils::ReplacedAll(c.text, c.from, c.to), c.expected) << c.text << " / " << c.from;
  }
}

}  // namespace
