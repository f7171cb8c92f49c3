/*
 * Checks rotations and spring smoothing on sampled values. Angles are mostly compared as
 * rotations, because several Euler triples can name the same one.
 */
#include "engine/core/quat.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/testing/vector_expectations.h"

namespace engine {
namespace {

using testing::ExpectNear;

// Reading angles back wraps them into range, so a turn of 370 about Y can come back as 10 and -10
// about X as 350. Comparing the numbers directly would reject such correct answers.
TEST(QuatTest, EulerAnglesRoundTripInZeroTo360) {
  const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {-10, 0, 0}, {0, 370, 0}, {45, 90, 0}, {300, 200, 100}};
  for (const Vec3 e : cases) {
    const Vec3 back = Quat::Euler(e).EulerAngles();
    for (float v : {back.x, back.y, back.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
    // The same rotation, whichever angles name it.
    EXPECT_NEAR(Quat::Angle(Quat::Euler(back), Quat::Euler(e)), 0.0f, 0.05f) << e.x << " " << e.y << " " << e.z;
  }
  ExpectNear(Quat::Euler({-10, 0, 0}).EulerAngles(), {350, 0, 0}, 1e-3f);
}

TEST(QuatTest, RotationsFollowTheLeftHandedYUpConvention) {
  ExpectNear(Quat::Euler({0, 90, 0}) * Vec3::Forward(), Vec3::Right());
  ExpectNear(Quat::Euler({90, 0, 0}) * Vec3::Forward(), {0, -1, 0});
  ExpectNear(Quat::LookRotation({1, 0, 0}) * Vec3::Forward(), {1, 0, 0});
}

TEST(SmoothDampTest, ReachesTheTargetWithoutOvershoot) {
  float velocity = 0.0f;
  float value = 0.0f;
  float highest = 0.0f;
  for (int i = 0; i < 600; ++i) {
    value = SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    highest = std::max(highest, value);
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);
  EXPECT_LE(highest, 10.0f);
  velocity = 0.0f;
  // With maxSpeed 1, one step of 1/60 s may cover at most 1/60, although the target is 10 away.
  EXPECT_LT(SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 1.0f / 60.0f, 1.0f), 1.0f / 60.0f + 1e-6f) << "speed is capped";
}

}  // namespace
}  // namespace engine
