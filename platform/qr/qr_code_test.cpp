/*
 * Checks the encoder by the known geometry and capacities of QR symbols instead of a decoder.
 * Finder patterns show that the matrix is the right way round, sizes show which version was
 * picked, and texts at the capacity limit and one byte over it separate success from kDoesNotFit.
 */
#include "platform/qr/qr_code.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(EncodeQr, PicksTheSmallestSymbolWithFinderPatternsInThreeCorners) {
  const auto small = EncodeQr("HELLO");
  ASSERT_TRUE(small.Ok()) << small.GetError().message;
  const QrMatrix& m = small.Value();
  EXPECT_EQ(m.Size(), 21);
  // Each finder pattern is a 7-module ring: dark border, light ring, dark core.
  for (const auto& [cx, cy] : {std::pair{0, 0}, std::pair{m.Size() - 7, 0}, std::pair{0, m.Size() - 7}}) {
    SCOPED_TRACE(std::to_string(cx) + "," + std::to_string(cy));
    EXPECT_TRUE(m.IsDark(cx, cy));
    // The ring's far corner: for the pattern at (14, 0) in a 21-module symbol this is (20, 6).
    EXPECT_TRUE(m.IsDark(cx + 6, cy + 6));
    EXPECT_FALSE(m.IsDark(cx + 1, cy + 1));
    EXPECT_TRUE(m.IsDark(cx + 3, cy + 3));
  }

  const auto longer = EncodeQr(std::string(200, 'x'));
  ASSERT_TRUE(longer.Ok());
  EXPECT_GT(longer.Value().Size(), 21);
  // A side is 17 + 4 * version, for example 25 for version 2.
  EXPECT_EQ((longer.Value().Size() - 17) % 4, 0);
}

// Byte-mode capacity of the largest symbol (version 40) per level: the
// largest text fits, one byte more does not.
TEST(EncodeQr, TextBeyondTheLargestSymbolDoesNotFit) {
  struct Capacity {
    QrErrorCorrection level;
    std::size_t bytes;
  };
  const Capacity kCapacities[] = {{QrErrorCorrection::kLow, 2953},
                                  {QrErrorCorrection::kMedium, 2331},
                                  {QrErrorCorrection::kQuartile, 1663},
                                  {QrErrorCorrection::kHigh, 1273}};
  // Lower-case letters are outside the alphanumeric set, so each takes a full byte; capitals would
  // pack tighter and shift the limits.
  for (const auto& c : kCapacities) {
    SCOPED_TRACE(c.bytes);
    const auto largest = EncodeQr(std::string(c.bytes, 'x'), c.level);
    ASSERT_TRUE(largest.Ok()) << largest.GetError().message;
    // Version 40: 17 + 4 * 40 = 177.
    EXPECT_EQ(largest.Value().Size(), 177);
    const auto too_long = EncodeQr(std::string(c.bytes + 1, 'x'), c.level);
    ASSERT_FALSE(too_long.Ok());
    EXPECT_EQ(too_long.GetError().kind, ErrorKind::kDoesNotFit);
  }
}

TEST(EncodeQr, RefusesEmptyTextAndNulCharacters) {
  // The explicit length keeps the NUL and the b; without it the string would end after the a.
  for (const std::string& text : {std::string(), std::string("a\0b", 3)}) {
    const auto encoded = EncodeQr(text);
    ASSERT_FALSE(encoded.Ok());
    EXPECT_EQ(encoded.GetError().kind, ErrorKind::kInvalidArgument);
  }
}

}  // namespace
}  // namespace platform
