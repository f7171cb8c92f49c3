// Test helper: expects two vectors to agree component by component within a
// tolerance, naming the component that differs.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/vector_math.h"

namespace engine::testing {

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
