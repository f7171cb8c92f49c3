/*
 * Checks world poses against hand-computed values: a child under a moved, turned and scaled
 * parent, a change of parent with and without keeping the world pose, and turns made by LookAt and
 * Rotate.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/testing/vector_expectations.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(TransformTest, WorldPoseComesThroughTheParents) {
  Harness h;
  Object& parent = h->CreateObject("Parent");
  parent.GetTransform().SetLocalPosition({10, 0, 0});
  parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Object& child = h->CreateObject("Child", &parent);
  child.GetTransform().SetLocalPosition({0, 0, 1});
  // The parent's scale makes (0, 0, 1) into (0, 0, 2), its 90-degree turn about y makes that (2,
  // 0, 0), and its position adds 10 to x.
  ExpectNear(child.GetTransform().Position(), {12, 0, 0});
  ExpectNear(child.GetTransform().Forward(), {1, 0, 0});
  ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
  ExpectNear(parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});

  child.GetTransform().SetPosition({10, 4, 0});
  // The child is 4 above the parent; the turn about y leaves that alone and the scale of 2 halves
  // it.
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
  // 1 - 5 = -4: the local position makes up for the new parent's place.
  ExpectNear(b.GetTransform().LocalPosition(), {-4, 1, 1});
  // With false the local position is kept instead, and without a parent it becomes the world one.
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

}  // namespace
}  // namespace engine
