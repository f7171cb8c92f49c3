/*
 * Pins down the rounding, wrapping and zero-skipping of CharacterStats on small literal records.
 * Where whole records are compared, a change to a stat that should stay put fails too.
 */
#include "sim/records/character_stats.h"

#include <gtest/gtest.h>

#include <limits>

namespace Raid {
namespace {

// Factors are given as text so that they become Decimal without passing through a float.
Decimal D(const char* text) { return Decimal::Parse(text); }

TEST(CharacterStatsTest, MultiplyRoundsEachValueTiesToEven) {
  struct Case {
    CharacterStats start;
    const char* factor;
    bool includeCrit;
    CharacterStats expected;
  };
  const Case cases[] = {
      {{3, 5, 0, 0, 0}, "1.5", true, {4, 8, 0, 0, 0}},          // 4.5 -> 4, 7.5 -> 8
      {{10, 10, 10, 7, 9}, "1.5", false, {15, 15, 15, 7, 9}},   // crit untouched
      {{10, 10, 10, 7, 9}, "1.5", true, {15, 15, 15, 10, 14}},  // 10.5 -> 10, 13.5 -> 14
      {{-3, 0, 5, 0, 0}, "0.5", true, {-2, 0, 2, 0, 0}},        // -1.5 -> -2, 2.5 -> 2
  };
  for (const Case& c : cases) {
    // A copy, because cases is const and Multiply changes the record in place.
    CharacterStats stats = c.start;
    stats.Multiply(D(c.factor), c.includeCrit);
    EXPECT_EQ(stats, c.expected) << "factor " << c.factor;
  }
}

TEST(CharacterStatsTest, AddToNonZeroStatsLeavesZerosAndRoundsTiesToEven) {
  struct Case {
    int32_t attack;
    const char* amount;
    int32_t expected;
  };
  // Ties go to the even neighbour on both sides of zero: 3 - 0.5 = 2.5 gives 2, and -3 - 0.5 =
  // -3.5 gives -4.
  const Case cases[] = {{3, "-0.5", 2}, {-3, "-0.5", -4}, {0, "-0.5", 0}, {1, "1.5", 2}};
  for (const Case& c : cases) {
    CharacterStats stats(0, c.attack, 0, 0, 0);
    stats.AddToNonZeroStats(D(c.amount));
    EXPECT_EQ(stats, CharacterStats(0, c.expected, 0, 0, 0)) << c.attack << " + " << c.amount;
  }
}

TEST(CharacterStatsTest, SetNonZeroStatsKeepsShapeAndOptionallyHealth) {
  CharacterStats stats(100, -20, 0, 5, 0);
  // 7.5 rounds to 8 and replaces attack -20 whatever its sign; health keeps its 100.
  stats.SetNonZeroStats(D("7.5"), true);
  EXPECT_EQ(stats, CharacterStats(100, 8, 0, 8, 0));
  // Goes on with the same record: 2.5 rounds to 2, and health now takes it as well.
  stats.SetNonZeroStats(D("2.5"), false);
  EXPECT_EQ(stats, CharacterStats(2, 2, 0, 2, 0));
  // There is no zero test here, so support and crit damage, 0 until now, also become -2.
  stats.SetAllStats(D("-1.5"));
  EXPECT_EQ(stats, CharacterStats(-2, -2, -2, -2, -2));
}

TEST(CharacterStatsTest, NegateLeavesSourceAndAddOfNegationIsZero) {
  // The smallest int has no positive counterpart, so its negation wraps to itself, and adding the
  // two wraps to 0.
  const CharacterStats source(10, -4, 3, 0, std::numeric_limits<int32_t>::min());
  CharacterStats sum = source;
  const CharacterStats negated = source.Negate();
  EXPECT_EQ(source, CharacterStats(10, -4, 3, 0, std::numeric_limits<int32_t>::min()));
  EXPECT_EQ(negated, CharacterStats(-10, 4, -3, 0, std::numeric_limits<int32_t>::min()));
  sum.Add(negated);
  EXPECT_EQ(sum, CharacterStats());
}

TEST(CharacterStatsTest, AddWrapsAroundAt32Bits) {
  CharacterStats stats(std::numeric_limits<int32_t>::max(), 0, 0, 0, 0);
  stats.Add(CharacterStats(1, 0, 0, 0, 0));
  EXPECT_EQ(stats.m_Health, std::numeric_limits<int32_t>::min());
}

TEST(CharacterStatsTest, CopyFromAbsentSourceIsAllZero) {
  const CharacterStats source(1, 2, 3, 4, 5);
  EXPECT_EQ(CharacterStats(&source), source);
  EXPECT_EQ(CharacterStats(nullptr), CharacterStats());
}

TEST(CharacterStatsTest, ResultOutsideIntRangeThrows) {
  CharacterStats stats(std::numeric_limits<int32_t>::max(), 0, 0, 0, 0);
  // Twice the largest int is 4294967294, which rounding refuses, where Add would wrap.
  EXPECT_THROW(stats.Multiply(D("2"), false), std::overflow_error);
}

}  // namespace
}  // namespace Raid
