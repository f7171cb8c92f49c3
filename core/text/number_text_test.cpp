/*
 * Checks number texts against a table in English and, where given, German, then the whole-number
 * overloads and the separator test on its own.
 */
#include "core/text/number_text.h"

#include <gtest/gtest.h>

#include "engine/text/culture.h"

namespace {

struct NumberCase {
  const char* format;
  double value;
  const char* english;
  const char* german;  // null: not checked
};

TEST(FormatNumberTest, GroupsWithSpacesAndShowsMillionsCut) {
  // 1239999 tells cutting from rounding: rounding would give "1.24M". 999999 and 1000000 sit on
  // both sides of the limit.
  const NumberCase cases[] = {
      {"N0", 1234, "1 234", "1 234"},          {"N2", 12.5, "12.50", "12,50"},
      {"N2", 1234.5, "1 234.50", "1 234,50"},  {"N0", 12, "12", "12"},
      {"N0", 999999, "999 999", "999 999"},    {"N0", 1000000, "1.00M", nullptr},
      {"N0", 1234567, "1.23M", nullptr},       {"N0", 1239999, "1.23M", nullptr},
      {"N2", 1234567.89, "1.23M", nullptr},    {"N0", 987654321, "987.65M", nullptr},
      {"N0", -1234567, "-1 234 567", nullptr},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(GameUtils::FormatNumber(c.format, c.value), c.english) << c.format << " " << c.value;
    if (c.german != nullptr) {
      // Holds for this block only; the next row's English check needs the former culture back.
      engine::CultureScope german(engine::Culture::DeDe());
      EXPECT_EQ(GameUtils::FormatNumber(c.format, c.value), c.german) << c.format << " " << c.value;
    }
  }
}

TEST(FormatNumberTest, WholeNumbersTakeTheSameRules) {
  // A plain int goes through the template, which widens it to 64 bits.
  EXPECT_EQ(GameUtils::FormatNumber("N0", 1234), "1 234");
  EXPECT_EQ(GameUtils::FormatNumber("N0", std::int64_t{2500000}), "2.50M");
  EXPECT_EQ(GameUtils::FormatNumber("N2", 7), "7.00");
}

TEST(FormatNumberTest, DecimalSeparatorIsTheThirdCharacterFromTheEnd) {
  EXPECT_TRUE(GameUtils::HasDecimalSeparator("1.50", '.'));
  // The third character from the end is "5" here, so the comma counts as grouping.
  EXPECT_FALSE(GameUtils::HasDecimalSeparator("1,500", ','));
  EXPECT_FALSE(GameUtils::HasDecimalSeparator(".5", '.'));
}

}  // namespace
