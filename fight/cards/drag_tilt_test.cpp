#include "fight/cards/drag_tilt.h"

#include <gtest/gtest.h>

#include <vector>

namespace fight {

namespace {

using engine::Vec3;

// 10 degrees at most, a spring of 0.1 s, half a degree per unit.
fight::DragTilt Tilt() { return fight::DragTilt({10.0f, 1.0f, 0.5f}); }

TEST(DragTilt, ACardThatDoesNotMoveKeepsNoTilt) {
  fight::DragTilt tilt = Tilt();
  tilt.Reset({300.0f, -20.0f, 0.0f});
  for (int frame = 0; frame < 30; ++frame) tilt.Step({300.0f, -20.0f, 0.0f}, 0.016f);
  // A tremble below the threshold does not push it either.
  tilt.Step({300.005f, -20.005f, 0.0f}, 0.016f);
  EXPECT_EQ(tilt.TiltX(), 0.0f);
  EXPECT_EQ(tilt.TiltY(), 0.0f);
  EXPECT_EQ(tilt.Volume(50), 0.0f);
}

TEST(DragTilt, ARecordedPathGivesTheTiltsWorkedOutByHand) {
  // Worked out step by step at 50 frames a second: omega 20, x 0.4,
  // k = 1 / 1.49184. The third frame's push leaves y at -0.1176 with a
  // velocity of 14.38, so the spring would carry it past 0: it stops there.
  // The fifth frame's push goes beyond 10 degrees and is limited first.
  const struct {
    Vec3 sample;
    float tiltX, velocityX, tiltY, velocityY;
  } frames[] = {
      {{4, 0, 0}, 0.0f, 0.0f, -1.876877f, 10.725011f},  {{4, 0, 0}, 0.0f, 0.0f, -1.617551f, 14.378232f},
      {{1, 1, 0}, 0.469219f, -2.681253f, 0.0f, 0.0f},   {{1, 1, 0}, 0.404388f, -3.594558f, 0.0f, 0.0f},
      {{1, 61, 0}, 9.336195f, -55.070741f, 0.0f, 0.0f},
  };
  fight::DragTilt tilt = Tilt();
  tilt.Reset({0, 0, 0});
  int n = 0;
  for (const auto& f : frames) {
    tilt.Step(f.sample, 0.02f);
    ++n;
    EXPECT_NEAR(tilt.TiltX(), f.tiltX, 1e-4) << "frame " << n;
    EXPECT_NEAR(tilt.VelocityX(), f.velocityX, 1e-3) << "frame " << n;
    EXPECT_NEAR(tilt.TiltY(), f.tiltY, 1e-4) << "frame " << n;
    EXPECT_NEAR(tilt.VelocityY(), f.velocityY, 1e-3) << "frame " << n;
  }
}

TEST(DragTilt, TheDragSoundFollowsTheTiltAndTheMasterVolume) {
  fight::DragTilt tilt = Tilt();
  tilt.Reset({0, 0, 0});
  // A frame without elapsed time leaves the pushed tilt unsmoothed.
  tilt.Step({-100, 100, 0}, 0.0f);
  ASSERT_EQ(tilt.TiltX(), 10.0f);
  ASSERT_EQ(tilt.TiltY(), 10.0f);
  EXPECT_FLOAT_EQ(tilt.Volume(50), 1.0f) << "both tilts at the largest angle";
  EXPECT_EQ(tilt.Volume(0), 0.0f) << "muted";

  tilt.Reset({0, 0, 0});
  tilt.Step({10, 0, 0}, 0.0f);
  EXPECT_FLOAT_EQ(tilt.Volume(100), 0.25f) << "one tilt at half the angle";
}

TEST(DragTilt, AResetForgetsTheTiltAndTakesTheNewPlace) {
  fight::DragTilt tilt = Tilt();
  tilt.Reset({0, 0, 0});
  tilt.Step({8, 8, 0}, 0.02f);
  ASSERT_NE(tilt.TiltX(), 0.0f);
  tilt.Reset({8, 8, 0});
  EXPECT_EQ(tilt.TiltX(), 0.0f);
  EXPECT_EQ(tilt.VelocityY(), 0.0f);
  tilt.Step({8, 8, 0}, 0.02f);
  EXPECT_EQ(tilt.TiltY(), 0.0f) << "measured from the new place";
}

}  // namespace

}  // namespace fight
