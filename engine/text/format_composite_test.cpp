/*
 * Runs FormatComposite over two tables, one of patterns that must expand and one of malformed
 * patterns that must come back as errors, then looks closer at the wording of one error.
 */
#include "engine/text/format_composite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Both tables use this type: for good patterns, expected is the whole output; for bad ones, it is
// a piece of the error message.
struct FormatCase {
  const char* pattern;
  std::vector<std::string> args;
  const char* expected;
};

TEST(FormatCompositeTest, FillsPlaceholders) {
  const FormatCase cases[] = {
      {"Max: <size=140%>{0}</size>", {"7"}, "Max: <size=140%>7</size>"},
      {"{0} {1}/7", {"Areas", "3"}, "Areas 3/7"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"no placeholder", {"unused"}, "no placeholder"},
      {"{0}", {""}, ""},
      {"{{0}} is {0}", {"x"}, "{0} is x"},
      {"}}{{", {}, "}{"},
      {"[{0,5}]", {"ab"}, "[   ab]"},
      {"[{0,-5}]", {"ab"}, "[ab   ]"},
      {"[{0,2}]", {"abcd"}, "[abcd]"},
      {"[{0,4}]", {"\xC3\xA9t\xC3\xA9"}, "[ \xC3\xA9t\xC3\xA9]"},  // padding counts code points
      {"{0:F1}", {"12.5"}, "12.5"},                                // a format part leaves a text as it is
      {"{0 , 3 :x}", {"a"}, "  a"},
      {"{0:{{}}}", {"a"}, "a"},
  };
  for (const auto& c : cases) {
    const FormatResult result = FormatComposite(c.pattern, c.args);
    // The error is streamed so that a pattern rejected by mistake shows its reason.
    EXPECT_TRUE(result.ok()) << c.pattern << ": " << result.error;
    EXPECT_EQ(result.text, c.expected) << c.pattern;
  }
}

TEST(FormatCompositeTest, BadPatternsGiveAnErrorNotACrash) {
  const FormatCase cases[] = {
      {"{1}", {"only one"}, "argument {1} missing"},
      {"{0}", {}, "argument {0} missing"},
      {"{", {"a"}, "placeholder without a valid index"},
      {"abc {0", {"a"}, "unclosed placeholder"},
      {"{0:abc", {"a"}, "unclosed placeholder"},
      {"a } b", {}, "unmatched '}'"},
      {"{x}", {"a"}, "placeholder without a valid index"},
      {"{-1}", {"a"}, "placeholder without a valid index"},
      {"{0,}", {"a"}, "bad alignment"},
      {"{0 x}", {"a"}, "unexpected character"},
      {"{0:a{b}", {"a"}, "'{' inside"},
      {"{99999999999999999999}", {"a"}, "placeholder without a valid index"},
  };
  for (const auto& c : cases) {
    const FormatResult result = FormatComposite(c.pattern, c.args);
    EXPECT_FALSE(result.ok()) << c.pattern;
    // Only a part is searched for, because the full message also holds the position and the
    // pattern.
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.pattern << ": " << result.error;
    // A failure must not leave half a text behind: "abc {0" has already copied "abc " when the
    // error is found.
    EXPECT_TRUE(result.text.empty()) << c.pattern;
  }
}

TEST(FormatCompositeTest, ErrorNamesThePattern) {
  // One argument makes 0 the only valid index, so {2} fails, and the message must carry both the
  // quoted pattern and the number of arguments.
  const FormatResult result = FormatComposite("Level {2}", {"5"});
  EXPECT_NE(result.error.find("\"Level {2}\""), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("1 given"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace engine
