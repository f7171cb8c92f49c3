/*
 * Compares ToRomanNumeral with known numerals and reads a harness journal to see what it logged.
 */
#include "core/text/roman_numeral.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace {

TEST(RomanNumeralTest, BuildsLargestStepsFirst) {
  engine::Harness harness;
  const std::pair<int, const char*> cases[] = {
      {1, "I"},   {4, "IV"},   {9, "IX"},         {14, "XIV"},         {40, "XL"},
      {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {0, ""},
  };
  for (const auto& [number, numeral] : cases) EXPECT_EQ(GameUtils::ToRomanNumeral(number), numeral) << number;
  // 0 is among the cases, so this also pins that zero is a valid input and not an error.
  EXPECT_EQ(harness.GetJournal().Count("game"), 0u);
}

TEST(RomanNumeralTest, NegativeNumberLogsOneErrorAndGivesEmptyText) {
  engine::Harness harness;
  EXPECT_EQ(GameUtils::ToRomanNumeral(-1), "");
  // The search text is just the tail of the logged message; rewording that message means changing
  // it here too.
  const auto errors = harness.GetJournal().Find("game", "roman numeral of a number lesser than zero");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].level, engine::Level::Error);
}

}  // namespace
