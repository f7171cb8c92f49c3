#include <gtest/gtest.h>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/harness.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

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

TEST(TransformTest, WorldPoseComesThroughTheParents) {
  Harness h;
  Object& parent = h->CreateObject("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Object& child = h->CreateObject("Child", &parent);
  child.GetTransform().SetLocalPosition({0, 0, 1});
  ExpectNear(child.GetTransform().Position(), {12, 0, 0});
  ExpectNear(child.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
  ExpectNear(parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  child.GetTransform().SetPosition({10, 4, 0});
  ExpectNear(child.GetTransform().LocalPosition(), {0, 2, 0});
}

TEST(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Harness h;
  Object& a = h->CreateObject("A");
  a.GetTransform().SetLocalPosition({5, 0, 0});
  Object& b = h->CreateObject("B");
  b.GetTransform().SetLocalPosition({1, 1, 1});
  b.SetParent(&a);
  ExpectNear(b.GetTransform().Position(), {1, 1, 1});
  ExpectNear(b.GetTransform().LocalPosition(), {-4, 1, 1});
  b.SetParent(nullptr, false);
  ExpectNear(b.GetTransform().Position(), {-4, 1, 1});
}

TEST(TransformTest, LookAtAndRotate) {
  Harness h;
  Transform& t = h->CreateObject("Cam").GetTransform();
  t.LookAt({0, 0, -5});
  ExpectNear(t.Forward(), {0, 0, -1});
  t.SetLocalRotation(Quat::Identity());
  t.Rotate({0, 45, 0});
  t.Rotate({0, 45, 0});
  ExpectNear(t.EulerAngles(), {0, 90, 0}, 1e-3f);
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
  EXPECT_LT(SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 1.0f / 60.0f, 1.0f), 1.0f / 60.0f + 1e-6f) << "speed is capped";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(ColorTest, ByteConversionsClampAndRound) {
  EXPECT_EQ(Color32::From({1.2f, -0.5f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
  EXPECT_EQ((Color32{255, 0, 0, 51}.ToColor()), (Color{1, 0, 0, 0.2f}));
  EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
}

TEST(BoundsTest, ContainmentEdgesAndEncapsulation) {
  const Rect r{0, 0, 10, 5};
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_FALSE(r.Contains({10, 2})) << "upper edge excluded";
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5})) << "touching is not overlapping";
  Bounds b = Bounds::MinMax({0, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(b.Contains({1, 1, 1}));
  b.Encapsulate({-1, 2, 0.5f});
  EXPECT_EQ(b.Min(), (Vec3{-1, 0, 0}));
  EXPECT_EQ(b.Max(), (Vec3{1, 2, 1}));
  EXPECT_TRUE(b.Intersects(Bounds::MinMax({1, 2, 1}, {3, 3, 3})));
}

}  // namespace
}  // namespace engine
