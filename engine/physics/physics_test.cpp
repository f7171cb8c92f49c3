/*
 * Casts rays at colliders placed in an engine and checks which one is hit first and at what
 * distance. The fixture builds each object from a name, a position and a layer, and the cases
 * recognise a hit by that name. The last case takes its ray from a camera, so it also ties screen
 * points to physics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/harness.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

class Raycasts : public ::testing::Test {
 protected:
  Object& At(const char* name, Vec3 position, int layer = 0) {
    Object& o = e.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.SetLayer(layer);
    return o;
  }
  // A miss reads as "none", so hits and misses can share one table of expected names.
  static std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit && hit->collider != nullptr ? hit->collider->GetObject().Name() : std::string("none");
  }

  // The order of these members matters: the engine reference comes from the harness, and the
  // physics reference from the engine.
  Harness h;
  Engine& e = h.GetEngine();
  Physics& physics = GetPhysics(e);
};

TEST_F(Raycasts, EachShapeIsHitAtItsSurfaceFromOutsideOnly) {
  At("Box", {0, 0, 10}).Add<BoxCollider>().size = {2, 2, 2};
  SphereCollider& sphere = At("Sphere", {5, 0, 10}).Add<SphereCollider>();
  sphere.radius = 1.0f;
  CapsuleCollider& capsule = At("Capsule", {-5, 0, 10}).Add<CapsuleCollider>();
  capsule.radius = 0.5f;
  capsule.height = 3.0f;
  struct Case {
    Vec3 origin;
    Vec3 direction;
    const char* hit;
    float distance;
  };
  // The box and sphere surfaces lie 1 before their centres, so 10 - 1 = 9. The capsule's inner
  // segment reaches 3 / 2 - 0.5 = 1 above its centre; a ray at y = 1.2 passes 0.2 above that end
  // and meets the cap sqrt(0.25 - 0.04), about 0.458, before z = 10. From y = 10 down to the tip
  // at 1.5 is 8.5.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 1}, "Box", 9.0f},
      {{5, 0, 0}, {0, 0, 1}, "Sphere", 9.0f},
      {{-5, 1.2f, 0}, {0, 0, 1}, "Capsule", 10.0f - std::sqrt(0.25f - 0.04f)},  // through the upper cap
      {{-5, 0, 0}, {0, 0, 1}, "Capsule", 9.5f},                                 // the cylinder
      {{-5, 10, 10}, {0, -1, 0}, "Capsule", 8.5f},                              // down the axis
      {{0, 0, 10}, {0, 0, 1}, "none", 0.0f},                                    // from inside the box
      {{0, 3, 0}, {0, 0, 1}, "none", 0.0f},
  };
  for (const Case& c : cases) {
    const auto hit = physics.Raycast(Ray(c.origin, c.direction));
    EXPECT_EQ(NameOf(hit), c.hit) << c.origin.x << "," << c.origin.y;
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.hit;
    }
  }
}

TEST_F(Raycasts, RotatedAndScaledBoxIsHitWhereItReallyIs) {
  Object& box = At("Box", {0, 0, 10});
  box.Add<BoxCollider>();
  box.GetTransform().SetEulerAngles({0, 45, 0});
  box.GetTransform().SetLocalScale({2, 2, 2});
  const auto hit = physics.Raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit.has_value());
  // Scaling gives sides of 2, and the 45-degree turn puts a corner sqrt(2), about 1.414, in front
  // of the centre. The second ray at x = 1.5 passes just beyond the side corner.
  EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(2.0f), 1e-4f) << "a corner points at the ray";
  const auto miss = physics.Raycast(Ray({1.5f, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(miss.has_value());
}

TEST_F(Raycasts, NearestFirstOnTheAskedLayersWithinTheDistance) {
  At("Near", {0, 0, 5}, 3).Add<SphereCollider>();
  At("Far", {0, 0, 10}, 0).Add<SphereCollider>();
  At("Farthest", {0, 0, 15}, 0).Add<SphereCollider>();
  const Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(NameOf(physics.Raycast(ray)), "Near");
  // The mask has one bit per layer, so bit 0 alone passes over "Near", which is on layer 3.
  EXPECT_EQ(NameOf(physics.Raycast(ray, kInfiniteDistance, 1 << 0)), "Far");
  // The nearest surface is at 5 - 0.5 = 4.5, beyond the limit of 4.
  EXPECT_EQ(NameOf(physics.Raycast(ray, 4.0f)), "none");
  const auto all = physics.RaycastAll(ray, kInfiniteDistance, (1 << 0) | (1 << 3));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_LT(all[0].distance, all[1].distance);
  EXPECT_LT(all[1].distance, all[2].distance);
}

TEST_F(Raycasts, RayThroughAScreenPointHitsTheNearestColliderOnTheAskedLayers) {
  h.SetScreen(1920, 1080);
  Object& cam = At("Main Camera", {0, 0, -10});
  Camera& camera = cam.Add<Camera>();
  // Seen from the camera at z = -10, the three objects share one line: offsets (1, 0.5), (2, 1)
  // and (4, 2) at distances 5, 10 and 20. The disabled one would be hit first if it still counted.
  Object& front = At("Front", {2, 1, 0}, 5);
  front.Add<BoxCollider>();
  At("Behind", {4, 2, 10}, 0).Add<SphereCollider>();
  Object& disabled = At("Disabled", {1, 0.5f, -5}, 0);
  disabled.Add<SphereCollider>().SetEnabled(false);

  const Vec3 screen = camera.WorldToScreenPoint({2, 1, 0});
  const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
  EXPECT_EQ(NameOf(physics.Raycast(ray)), "Front");
  EXPECT_EQ(NameOf(physics.Raycast(ray, kInfiniteDistance, 1 << 0)), "Behind") << "the behind one lies on the same ray";
  // Deactivating the object takes its collider out of the cast, although the collider itself stays
  // enabled.
  front.SetActive(false);
  EXPECT_EQ(NameOf(physics.Raycast(ray)), "Behind");
}

}  // namespace
}  // namespace engine
