#include "sim/values/rounding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

#include "sim/values/int_math.h"

namespace Raid {
namespace {

TEST(RoundingTest, DecimalTiesGoToEven) {
  const std::pair<const char*, int32_t> cases[] = {
      {"2.5", 2},   {"3.5", 4},   {"-2.5", -2}, {"-3.5", -4},         {"0.5", 0},
      {"1.5000", 2}, {"2.5000000000000000000000000001", 3},          {"-0.4", 0},
      {"2147483647.4", 2147483647}, {"-2147483648.5", -2147483647 - 1},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(RoundDecimalToInt(Decimal::Parse(text)), expected) << text;
  EXPECT_THROW(RoundDecimalToInt(Decimal::Parse("2147483647.5")), std::overflow_error);
  EXPECT_THROW(RoundDecimalToInt(Decimal::Parse("-2147483648.6")), std::overflow_error);
}

TEST(RoundingTest, FloatEdges) {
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
  std::ifstream in(std::string(SKARNHOLD_SOURCE_DIR) + "/sim/values/testdata/rounding_vectors.txt");
  ASSERT_TRUE(in);
  std::string bits;
  int32_t expected;
  int cases = 0;
  while (in >> bits >> expected) {
    const float value = std::bit_cast<float>(static_cast<uint32_t>(std::stoul(bits, nullptr, 16)));
    ASSERT_EQ(RoundFloatToInt(value), expected) << "float bits " << bits;
    ++cases;
  }
  EXPECT_GT(cases, 1000);
}

TEST(IntMathTest, WrapsAround) {
  struct Case {
    int32_t actual;
    int32_t expected;
  };
  const Case cases[] = {
      {WrapAdd(INT32_MAX, 1), INT32_MIN},
      {WrapAdd(INT32_MIN, -1), INT32_MAX},
      {WrapAdd(-5, 3), -2},
      {WrapSub(INT32_MIN, 1), INT32_MAX},
      {WrapSub(0, INT32_MIN), INT32_MIN},
      {WrapSub(7, 9), -2},
      {WrapMul(65536, 65536), 0},
      {WrapMul(INT32_MAX, 2), -2},
      {WrapMul(-3, 7), -21},
      {WrapMul(INT32_MIN, -1), INT32_MIN},
      {WrapNegate(INT32_MIN), INT32_MIN},
      {WrapNegate(5), -5},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
  static_assert(WrapAdd(1, 2) == 3, "usable in constant expressions");
}

}  // namespace
}  // namespace Raid
