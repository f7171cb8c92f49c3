/*
 * Computes world poses by recursing through the owner's parents on each call; nothing is cached,
 * so a moved ancestor shows at the next read. The world setters convert into the parent's space
 * and store only local fields.
 */
#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
  // Null for a root or a transform without an owner; callers then take local values as world
  // values.
  if (owner_ == nullptr || owner_->Parent() == nullptr) return nullptr;
  return &owner_->Parent()->GetTransform();
}

Vec3 Transform::Position() const {
  const Transform* parent = ParentTransform();
  return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::Rotation() const {
  const Transform* parent = ParentTransform();
  return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = ParentTransform();
  return parent != nullptr ? Vec3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* parent = ParentTransform();
  localPosition_ = parent != nullptr ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
  const Transform* parent = ParentTransform();
  // Solves world = parent * local for local, and normalizes so that rounding does not build up
  // over repeated turns.
  localRotation_ = (parent != nullptr ? parent->Rotation().Inverse() * world : world).Normalized();
}

void Transform::Translate(Vec3 offset, Space space) {
  // The offset is added in world space, so a parent's scale does not stretch it.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
  const Quat turn = Quat::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    localRotation_ = (localRotation_ * turn).Normalized();
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  const Vec3 forward = worldTarget - Position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (forward.SqrLength() == 0.0f) return;
  SetRotation(Quat::LookRotation(forward, worldUp));
}

Mat4 Transform::LocalToWorld() const {
  const Mat4 local = Mat4::Trs(localPosition_, localRotation_, localScale_);
  const Transform* parent = ParentTransform();
  return parent != nullptr ? parent->LocalToWorld() * local : local;
}

}  // namespace engine
