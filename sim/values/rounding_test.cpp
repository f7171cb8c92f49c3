/*
 * Checks the two roundings to int and the wrapping int arithmetic. Decimal rounding is tested
 * against fixed results, then against Decimal::Round followed by ToInt32 over a grid of mantissas,
 * scales and signs, with an overflow expected wherever that pair throws one. Float rounding is
 * tested against a table of edges and then against recorded results read from a file. The wrapping
 * functions have a table of their own.
 */
#include "sim/values/rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "sim/values/golden_vectors.h"
#include "sim/values/int_math.h"

namespace Raid {
namespace {

TEST(RoundingTest, DecimalTiesGoToEven) {
  const std::pair<const char*, int32_t> cases[] = {
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"0.5", 0},
      {"1.5000", 2},
      {"2.5000000000000000000000000001", 3},
      {"-0.4", 0},
      {"2147483647.4", 2147483647},
      {"-2147483648.5", -2147483647 - 1},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(RoundDecimalToInt(Decimal::Parse(text)), expected) << text;
  // The tie goes up to the even 2147483648, one past the largest int. The case -2147483648.5 above
  // is also a tie, but its even neighbour is the smallest int and still fits.
  EXPECT_THROW(RoundDecimalToInt(Decimal::Parse("2147483647.5")), std::overflow_error);
  EXPECT_THROW(RoundDecimalToInt(Decimal::Parse("-2147483648.6")), std::overflow_error);
}

// The rounding of small scales takes a shorter way than Decimal::Round;
// both must give the same int, or the same overflow, around every tie and
// at the edges of the mantissa's words and of the int range.
TEST(RoundingTest, DecimalShortWayMatchesDecimalRound) {
  // At scale 1 the values near 21474836475 straddle the int range. 2147483647.5 rounds to
  // 2147483648, which fits only when negative; 2147483649.5 overflows with either sign.
  const uint64_t mantissas[] = {0,          1,           4,           5,           6,           15,
                                25,         35,          49,          50,          51,          149,
                                150,        151,         250,         2500,        2500000,     12345675,
                                0xFFFFFFFF, 0x100000000, 21474836475, 21474836485, 21474836495, 0xFFFFFFFFFFFFFFFF};
  for (const uint64_t mantissa : mantissas) {
    // Scales 7 and 8 are beyond what the short way handles, so the hand-over to Decimal::Round is
    // covered too.
    for (int scale = 0; scale <= 8; ++scale) {
      for (const bool negative : {false, true}) {
        const Decimal value = Decimal::FromParts(static_cast<uint32_t>(mantissa), static_cast<uint32_t>(mantissa >> 32),
                                                 0, negative, scale);
        // Left empty when the reference conversion overflows, which then makes the same exception
        // the expected result.
        std::optional<int32_t> expected;
        try {
          expected = Decimal::Round(value).ToInt32();
        } catch (const std::overflow_error&) {
        }
        if (expected) {
          EXPECT_EQ(RoundDecimalToInt(value), *expected) << value.ToString();
        } else {
          EXPECT_THROW(RoundDecimalToInt(value), std::overflow_error) << value.ToString();
        }
      }
    }
  }
}

TEST(RoundingTest, FloatEdges) {
  // 0.49999997f is the float just below one half; adding 0.5f and truncating would give 1.
  // 8388607.5f is a tie whose even neighbour is above it. The smallest int is a true result for
  // -2147483648.0f, but the out-of-range answer for 2147483648.0f.
  const std::pair<float, int32_t> cases[] = {
      {2.5f, 2},
      {3.5f, 4},
      {-2.5f, -2},
      {0.49999997f, 0},
      {8388607.5f, 8388608},
      {2147483520.0f, 2147483520},
      {2147483648.0f, INT32_MIN},
      {-2147483648.0f, INT32_MIN},
      {std::numeric_limits<float>::infinity(), INT32_MIN},
      {-std::numeric_limits<float>::infinity(), INT32_MIN},
      {std::numeric_limits<float>::quiet_NaN(), INT32_MIN},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundFloatToInt(value), expected) << value;
}

// The runtime's own results: sim/values/testdata/rounding_vectors.txt.
TEST(RoundingTest, FloatMatchesTheRuntime) {
  const GoldenVectors vectors = ReadGoldenVectors("rounding_vectors.txt");
  ASSERT_TRUE(vectors.found);
  EXPECT_NE(vectors.provenance, "") << "the file does not say which runtime wrote it";
  // A set, so that repeated lines do not count towards the minimum number of inputs below.
  std::set<uint32_t> inputs;
  for (const std::string& line : vectors.lines) {
    std::istringstream fields(line);
    std::string bits;
    int32_t expected = 0;
    ASSERT_TRUE(fields >> bits >> expected) << line;
    // Inputs are written as hexadecimal bit patterns, which keep the sign of a zero and the exact
    // NaN that a decimal text could lose.
    const auto raw = static_cast<uint32_t>(std::stoul(bits, nullptr, 16));
    ASSERT_EQ(RoundFloatToInt(std::bit_cast<float>(raw)), expected) << "float bits " << bits;
    inputs.insert(raw);
  }
  EXPECT_GT(inputs.size(), 1000u);
  // The edges are present: both zeros, ties, the ends of the int range,
  // infinities, NaNs of both signs and subnormals.
  for (const uint32_t bits :
       {0x00000000u, 0x80000000u, 0x3f000000u, 0xbf000000u, 0x3fc00000u, 0x40200000u, 0x4effffffu, 0x4f000000u,
        0xcf000000u, 0xcf000001u, 0x7f800000u, 0xff800000u, 0x7fc00000u, 0xffc00000u, 0x00000001u, 0x80000001u}) {
    EXPECT_EQ(inputs.count(bits), 1u) << std::hex << bits;
  }
}

TEST(IntMathTest, WrapsAround) {
  struct Case {
    int32_t actual;
    int32_t expected;
  };
  // Results are taken modulo 2^32 and read as signed: 65536 * 65536 is 2^32 and gives 0, while
  // INT32_MAX * 2 is 4294967294 and gives -2.
  const Case cases[] = {
      {WrapAdd(INT32_MAX, 1), INT32_MIN},  {WrapAdd(INT32_MIN, -1), INT32_MAX}, {WrapAdd(-5, 3), -2},
      {WrapSub(INT32_MIN, 1), INT32_MAX},  {WrapSub(0, INT32_MIN), INT32_MIN},  {WrapSub(7, 9), -2},
      {WrapMul(65536, 65536), 0},          {WrapMul(INT32_MAX, 2), -2},         {WrapMul(-3, 7), -21},
      {WrapMul(INT32_MIN, -1), INT32_MIN}, {WrapNegate(INT32_MIN), INT32_MIN},  {WrapNegate(5), -5},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  static_assert(WrapAdd(1, 2) == 3, "usable in constant expressions");
}

}  // namespace
}  // namespace Raid
