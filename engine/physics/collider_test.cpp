/*
 * Checks that a box collider's world bounds take position and scale from its object's transform.
 */
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace engine {
namespace {

TEST(Colliders, WorldBoundsFollowTheTransform) {
  Harness h;
  Object& o = h->CreateObject("Box");
  o.GetTransform().SetPosition({1, 2, 3});
  o.GetTransform().SetLocalScale({2, 1, 1});
  BoxCollider& box = o.Add<BoxCollider>();
  const Bounds b = box.WorldBounds();
  EXPECT_EQ(b.center, (Vec3{1, 2, 3}));
  // Extents are half sizes: the unit box scaled by 2 along x reaches 1 from its centre.
  EXPECT_EQ(b.extents, (Vec3{1, 0.5f, 0.5f}));
  EXPECT_TRUE(b.Contains({1.9f, 2, 3}));
  EXPECT_FALSE(b.Contains({2.1f, 2, 3}));
}

}  // namespace
}  // namespace engine
