#include "platform/crypto/secure_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <vector>

namespace platform {
namespace {

// Feeds every possible draw of a narrow word through the reduction: the
// accepted draws must cover [0, n) exactly equally often, and the refused
// ones must be as few as possible (2^bits mod n).
template <typename UInt>
void ExpectExactlyUniform(UInt n) {
  constexpr std::uint64_t kDraws = std::uint64_t{std::numeric_limits<UInt>::max()} + 1;
  std::vector<std::uint64_t> hits(n, 0);
  std::uint64_t refused = 0;
  for (std::uint64_t draw = 0; draw < kDraws; ++draw) {
    const auto value = ReduceBelow<UInt>(n, static_cast<UInt>(draw));
    if (!value) {
      ++refused;
      continue;
    }
    ASSERT_LT(*value, n);
    ++hits[*value];
  }
  EXPECT_EQ(refused, kDraws % n);
  for (UInt v = 0; v < n; ++v) EXPECT_EQ(hits[v], kDraws / n) << "value " << +v;
}

TEST(ReduceBelow, EveryValueOfTheRangeIsEquallyLikely) {
  for (std::uint8_t n : std::initializer_list<std::uint8_t>{1, 2, 3, 36, 100, 128, 129, 255}) {
    SCOPED_TRACE(+n);
    ExpectExactlyUniform<std::uint8_t>(n);
  }
  for (std::uint16_t n : std::initializer_list<std::uint16_t>{36, 1000, 32769, 65535}) {
    SCOPED_TRACE(n);
    ExpectExactlyUniform<std::uint16_t>(n);
  }
}

TEST(ReduceBelow, FullWidthEdgesStayInRange) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  constexpr std::uint64_t kHalfPlusOne = (std::uint64_t{1} << 63) + 1;
  // n = 2^63 + 1 refuses the lowest 2^63 - 1 draws: the worst case, just
  // under one draw in two.
  EXPECT_FALSE(ReduceBelow(kHalfPlusOne, kHalfPlusOne - 3).has_value());
  EXPECT_EQ(ReduceBelow(kHalfPlusOne, kHalfPlusOne - 2), std::optional<std::uint64_t>(kHalfPlusOne - 2));
  EXPECT_EQ(ReduceBelow(kHalfPlusOne, kMax), std::optional<std::uint64_t>(kHalfPlusOne - 3));
  // n = 2^64 - 1 refuses only draw 0 and folds the top draw onto 0.
  EXPECT_FALSE(ReduceBelow(kMax, std::uint64_t{0}).has_value());
  EXPECT_EQ(ReduceBelow(kMax, kMax), std::optional<std::uint64_t>(0));
  EXPECT_EQ(ReduceBelow(kMax, kMax - 1), std::optional<std::uint64_t>(kMax - 1));
}

TEST(SecureRandomBelow, NeverLeavesItsBounds) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (std::uint64_t n : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{36}, (std::uint64_t{1} << 32) + 1,
                          (std::uint64_t{1} << 63) + 1, kMax}) {
    SCOPED_TRACE(n);
    for (int i = 0; i < 2000; ++i) {
      const auto value = SecureRandomBelow(n);
      ASSERT_TRUE(value.Ok()) << value.GetError().message;
      ASSERT_LT(value.Value(), n);
    }
  }
}

TEST(SecureRandomBelow, ReachesEveryValueOfASmallRange) {
  // The chance that 3000 fair draws miss one of 36 values is below 1e-35.
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 3000; ++i) seen.insert(SecureRandomBelow(36).Value());
  EXPECT_EQ(seen.size(), 36u);
}

TEST(SecureRandomBelow, RefusesAnEmptyRange) {
  const auto value = SecureRandomBelow(0);
  ASSERT_FALSE(value.Ok());
  EXPECT_EQ(value.GetError().kind, ErrorKind::kInvalidArgument);
}

TEST(SecureRandomBytes, GivesTheAskedCountAndFreshBytesEachTime) {
  EXPECT_TRUE(SecureRandomBytes(0).Value().empty());
  const auto first = SecureRandomBytes(32), second = SecureRandomBytes(32);
  ASSERT_TRUE(first.Ok() && second.Ok());
  EXPECT_EQ(first.Value().size(), 32u);
  EXPECT_NE(first.Value(), second.Value());
}

}  // namespace
}  // namespace platform
