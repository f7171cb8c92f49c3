/*
 * Pins down the edges of colour conversion: clamping out-of-range channels, rounding a half up,
 * and a Lerp factor above 1.
 */
#include "engine/core/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, ByteConversionsClampAndRound) {
  EXPECT_EQ(Color32::From({1.2f, -0.5f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
  EXPECT_EQ((Color32{255, 0, 0, 51}.ToColor()), (Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
}

}  // namespace
}  // namespace engine
