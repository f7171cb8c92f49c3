/*
 * Runs a table of wordings through FormatComposite and compares whole results, covering repeated
 * and swapped places as well as text that only looks like a place.
 */
#include "core/text/composite_format.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatCompositeTest, FillsNumberedPlacesAndKeepsEverythingElse) {
  struct Case {
    const char* format;
    std::vector<std::string> arguments;
    const char* expected;
  };
  // The "{10}" row needs eleven arguments so that index 10 exists; reading just one digit would
  // not give "ten".
  const Case cases[] = {
      {"{0} #{1} minted", {"Fireball", "12"}, "Fireball #12 minted"},
      {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
      {"no places", {"x"}, "no places"},
      {"{2} has no argument", {"a"}, "{2} has no argument"},
      {"{} {x} {0", {"a"}, "{} {x} {0"},
      {"{0}", {"{1}"}, "{1}"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"", {"a"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(GameUtils::FormatComposite(c.format, c.arguments), c.expected);
  }
}

}  // namespace
