/*
 * Holds Hundredths to the real Decimal division by 100, which serves as the reference. The values
 * cover zero, both signs, trailing zeros and the ends of the 32-bit and 64-bit ranges, where the
 * smallest int64_t has no positive counterpart.
 */
#include "sim/records/hundredths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Raid {
namespace {

TEST(HundredthsTest, EqualsTheQuotientToTheLastDigit) {
  // Value, scale and sign: a factor of another scale gives products of
  // another scale and, past 28 digits, other rounding.
  const int64_t values[] = {0,
                            1,
                            -1,
                            5,
                            10,
                            -10,
                            25,
                            50,
                            99,
                            100,
                            -100,
                            101,
                            110,
                            150,
                            -150,
                            1000,
                            123456789,
                            std::numeric_limits<int32_t>::max(),
                            std::numeric_limits<int32_t>::min(),
                            int64_t{std::numeric_limits<int32_t>::max()} + 100,
                            std::numeric_limits<int64_t>::max(),
                            std::numeric_limits<int64_t>::min()};
  for (const int64_t value : values) {
    const Decimal quotient = Decimal(value) / Decimal(100);
    // For 50 the function strips one zero and yields 5 at scale 1, that is 0.5; for 1000 it stops
    // at scale 0 with 10, although a zero is left.
    const Decimal hundredths = Hundredths(value);
    EXPECT_EQ(hundredths, quotient) << value;
    // Scale and sign get checks of their own, so that the test does not depend on equality
    // noticing them.
    EXPECT_EQ(hundredths.Scale(), quotient.Scale()) << value;
    EXPECT_EQ(hundredths.IsNegative(), quotient.IsNegative()) << value;
  }
}

}  // namespace
}  // namespace Raid
