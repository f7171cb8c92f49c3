// Colliders (box, sphere, capsule) on objects: shapes in the object's space,
// placed by its transform, hit by ray casts while enabled and active. Their
// layer is the object's. `Rigidbody` is a record only: nothing is simulated.
#pragma once

#include <optional>

#include "engine/core/bounds.h"
#include "engine/core/component.h"
#include "engine/physics/raycast.h"

namespace engine {

class Collider : public Component {
 public:
  bool isTrigger = false;

  // The world-space box around the shape.
  virtual Bounds WorldBounds() const = 0;
  // The nearest hit of the ray within `maxDistance`, from outside the shape.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;

  void OnEnabled() override;
  void OnDisabled() override;
};

class BoxCollider : public Collider {
 public:
  Vec3 center{};
  Vec3 size = Vec3::One();

  Bounds WorldBounds() const override;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
};

class SphereCollider : public Collider {
 public:
  Vec3 center{};
  float radius = 0.5f;

  // The radius scaled by the largest axis of the object's scale.
  float WorldRadius() const;
  Bounds WorldBounds() const override;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
};

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  Vec3 center{};
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  Axis direction = Axis::Y;

  float WorldRadius() const;
  Bounds WorldBounds() const override;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

 private:
  // The ends of the inner segment, in world space.
  void Segment(Vec3& a, Vec3& b) const;
};

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
};

}  // namespace engine
