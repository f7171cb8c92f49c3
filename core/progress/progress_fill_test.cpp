#include "core/progress/progress_fill.h"

#include <gtest/gtest.h>

namespace {

// Three slots of 100 with 20 between them and no margins: 340 long, slot
// middles at 50, 170 and 290.
constexpr GameUtils::ProgressTrack kTrack{100.0f, 0.0f, 0.0f, 20.0f, 0.0f, 0.0f, false};
const std::vector<float> kThresholds{10.0f, 20.0f, 40.0f};

TEST(ProgressFillTest, ReachesEachSlotsMiddleAtItsThreshold) {
  const std::pair<float, float> cases[] = {
      {10.0f, 50.0f / 340.0f},
      {15.0f, 110.0f / 340.0f},
      {20.0f, 170.0f / 340.0f},
      {30.0f, 230.0f / 340.0f},
      {40.0f, 1.0f},
      {500.0f, 1.0f},
      {5.0f, 0.0f},
  };
  for (const auto& [value, fill] : cases) {
    EXPECT_FLOAT_EQ(GameUtils::ProgressFillAmount(value, kThresholds, kTrack), fill) << value;
  }
}

TEST(ProgressFillTest, BeforeTheFirstThresholdFillsOnlyWhenAsked) {
  GameUtils::ProgressTrack track = kTrack;
  track.fillBeforeFirst = true;
  track.startOffset = 10.0f;
  // 350 long; half-way to the first threshold is half the first half-slot
  // plus the start offset.
  EXPECT_FLOAT_EQ(GameUtils::ProgressFillAmount(5.0f, kThresholds, track), (25.0f + 10.0f) / 350.0f);
  EXPECT_FLOAT_EQ(GameUtils::ProgressFillAmount(0.0f, kThresholds, track), 0.0f);
}

TEST(ProgressFillTest, SlotsOfTheirOwnWidth) {
  const std::vector<float> widths{100.0f, 200.0f, 100.0f};
  // 440 long; the second slot's middle is at 100 + 20 + 100 = 220, the
  // third's 100 + 20 + 50 further on.
  EXPECT_FLOAT_EQ(GameUtils::ProgressFillAmount(20.0f, kThresholds, widths, kTrack), 220.0f / 440.0f);
  EXPECT_FLOAT_EQ(GameUtils::ProgressFillAmount(30.0f, kThresholds, widths, kTrack), (220.0f + 85.0f) / 440.0f);
}

TEST(ProgressFillTest, DegenerateTracksShowNothing) {
  EXPECT_FLOAT_EQ(GameUtils::ProgressFillAmount(5.0f, {}, kTrack), 0.0f);
  EXPECT_FLOAT_EQ(GameUtils::ProgressFillAmount(5.0f, {10.0f, 20.0f}, GameUtils::ProgressTrack{}), 0.0f);
  EXPECT_FLOAT_EQ(GameUtils::ProgressFillAmount(5.0f, kThresholds, {1.0f}, kTrack), 0.0f);
}

}  // namespace
