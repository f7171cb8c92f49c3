/*
 * Runs pairs of ids through the three SameIdText overloads and takes the standard library's own
 * equality as the right answer, so the shortcut on the last character may change the speed but not
 * the result.
 */
#include "sim/records/id_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Raid {
namespace {

TEST(IdTextTest, SameAsTextAndOptionalEquality) {
  struct Case {
    std::optional<std::string> a;
    std::optional<std::string> b;
  };
  const Case cases[] = {
      {"skill_0012", "skill_0012"},
      {"skill_0012", "skill_0013"},                  // the last character differs
      {"skill_0012", "tkill_0012"},                  // only the first one does
      {"skill_0012", "skill_012"},                   // lengths differ
      {"status_effect_0030", "status_effect_0030"},  // past a string's inline room
      {"status_effect_0030", "status_effect_1030"},
      {"", ""},
      {"", "a"},
      {std::nullopt, std::nullopt},
      {std::nullopt, ""},
      {"hero_0004", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string shownA = c.a.value_or("(none)");
    const std::string shownB = c.b.value_or("(none)");
    EXPECT_EQ(SameIdText(c.a, c.b), c.a == c.b) << shownA << " / " << shownB;
    // This overload takes a plain string on the right, so b must be present; a may still be
    // absent, and must then differ even from "".
    if (c.b) {
      EXPECT_EQ(SameIdText(c.a, *c.b), c.a == *c.b) << shownA << " / " << shownB;
    }
    if (c.a && c.b) {
      EXPECT_EQ(SameIdText(*c.a, *c.b), *c.a == *c.b) << shownA << " / " << shownB;
    }
  }
}

}  // namespace
}  // namespace Raid
