/*
 * Checks how edges count for rectangles and boxes, and how a box grows around a point.
 */
#include "engine/core/bounds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BoundsTest, ContainmentEdgesAndEncapsulation) {
  const Rect r{0, 0, 10, 5};
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_FALSE(r.Contains({10, 2})) << "upper edge excluded";
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5})) << "touching is not overlapping";
  Bounds b = Bounds::MinMax({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  // The corners become (-1, 0, 0) and (1, 2, 1), stored as centre (0, 1, 0.5) and extents (1, 1,
  // 0.5).
  b.Encapsulate({-1, 2, 0.5f});
  EXPECT_EQ(b.Min(), (Vec3{-1, 0, 0}));
  EXPECT_EQ(b.Max(), (Vec3{1, 2, 1}));
  // The two boxes share only the corner (1, 2, 1).
  EXPECT_TRUE(b.Intersects(Bounds::MinMax({1, 2, 1}, {3, 3, 3})));
}

}  // namespace
}  // namespace engine
