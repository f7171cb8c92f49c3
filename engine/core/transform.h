// `Transform`: an object's local pose (position, rotation, scale) and the
// world pose computed through its parents.
#pragma once

#include "engine/core/quat.h"
#include "engine/core/vector_math.h"

namespace engine {

// Holds an object's pose relative to its parent and answers world-space questions from it. Only
// the three local fields are stored; world getters, axes and matrices are derived from them and
// the parents at each call, so a caller that needs one repeatedly in a deep tree may keep the
// result. Point conversions go through the full matrix, direction conversions through the rotation
// alone.
class Object;

enum class Space { Self, World };

class Transform {
 public:
  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  // Normalized on the way in, so that a rotation read back or combined with others does not also
  // scale.
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  void SetLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::Euler(degrees); }

  Vec3 Position() const;
  Quat Rotation() const;
  // The world scale as far as a scale vector can say it (no skew).
  Vec3 LossyScale() const;
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }

  void Translate(Vec3 offset, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::Up());

  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }
  // Applies neither position nor scale, so a direction keeps its length.
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

 private:
  friend class Object;
  const Transform* ParentTransform() const;

  // Nothing in this class assigns it; Object can, as a friend. While it is null the transform
  // behaves as a root.
  Object* owner_ = nullptr;
  Vec3 localPosition_{};
  Quat localRotation_{};
  // One, not zero: a zero scale would collapse the object and its children to a point.
  Vec3 localScale_ = Vec3::One();
};

}  // namespace engine
