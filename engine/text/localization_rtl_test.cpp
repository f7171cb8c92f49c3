/*
 * Runs the right-to-left fix over a table of texts and compares the whole UTF-8 result, covering
 * line breaks, digit runs, markup pairs and length limits. Each row is independent, so a new rule
 * can be pinned by adding a row.
 */
#include "engine/text/localization_rtl.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct RtlCase {
  const char* text;
  int maxLineLength;
  bool keepDigitRuns;
  const char* expected;
};

TEST(RightToLeftFixTest, ReversesEachLineKeepingDigitRunsAndMarkup) {
  const RtlCase cases[] = {
      {"abc", 0, true, "cba"},
      {"", 0, true, ""},
      {"ab\ncd", 0, true, "ba\ndc"},
      {"ab\n", 0, true, "ba\n"},
      {"pay 12.50 now", 0, true, "won 12.50 yap"},
      {"pay 12.50 now", 0, false, "won 05.21 yap"},
      {"1,000 and 25", 0, true, "25 dna 1,000"},
      {"end 5.", 0, true, ".5 dne"},
      {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 42", 0, true,
       "42 \xD9\x85\xD8\xA7\xD9\x84\xD8\xB3"},              // code points, not bytes
      {"\xD9\xA1\xD9\xA2x", 0, true, "x\xD9\xA1\xD9\xA2"},  // Arabic-Indic digits are digits
      {"level {0}", 0, true, "{0} level"},
      {"<b>ab</b> cd", 0, true, "dc <b>ba</b>"},
      {"<size=75%><color=#FF0000>ab</size></color>", 0, true, "<color=#FF0000><size=75%>ba</color></size>"},
      {"{nb}a b{/nb}", 0, true, "{nb}b a{/nb}"},
      {"a < b > c", 0, true, "c > b < a"},  // not markup: plain characters
      {"one two three", 7, true, "owt eno\neerht"},
      {"one two three", 3, true, "eno\nowt\neerht"},
      {"abcdefgh ij", 4, true, "hgfedcba\nji"},  // a long word stays whole
      {"short", 10, true, "trohs"},
  };
  for (const auto& c : cases) {
    // The result is a std::string, so this compares contents although expected is a char pointer.
    // EXPECT lets the remaining rows run after a mismatch, and the streamed input text tells which
    // row failed.
    EXPECT_EQ(FixRightToLeft(c.text, c.maxLineLength, c.keepDigitRuns), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace engine
