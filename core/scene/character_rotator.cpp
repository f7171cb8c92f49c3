/*
 * Turns an object by drag input and eases it back towards the rotation stored at the last enable.
 * A drag clears the return flag, so easing in the per-frame update runs only after a new request;
 * disabling skips the easing and restores the stored rotation at once.
 */
#include "core/scene/character_rotator.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace {

// Euler angles come back through a quaternion; a yaw meant to sit on an end
// of the window may read a hair beyond it.
constexpr float kYawTolerance = 1e-3f;

bool OutsideWindow(float yaw) {
  return yaw > CharacterRotator::kMaxBlockedYaw + kYawTolerance ||
         yaw < CharacterRotator::kMinBlockedYaw - kYawTolerance;
}

}  // namespace

engine::Quat LerpRotation(engine::Quat from, engine::Quat to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A quaternion and its negative are the same rotation; flipping the target when the dot product
  // is negative keeps the blend on the shorter arc.
  const float sign = engine::Quat::Dot(from, to) < 0.0f ? -1.0f : 1.0f;
  const engine::Quat mixed{from.x + (sign * to.x - from.x) * t, from.y + (sign * to.y - from.y) * t,
                           from.z + (sign * to.z - from.z) * t, from.w + (sign * to.w - from.w) * t};
  return mixed.Normalized();
}

void CharacterRotator::Rotate(float drag) {
  engine::Transform& transform = GetObject().GetTransform();
  const float degrees = m_SpinSpeed * drag;
  transform.Rotate({0.0f, degrees, 0.0f});
  // The yaw is tested after the turn, so only the end of a step counts, not the yaws it passes.
  if (m_BlockSpin && OutsideWindow(transform.EulerAngles().y)) transform.Rotate({0.0f, -degrees, 0.0f});
  m_ReturnToOriginal = false;
}

void CharacterRotator::OnEnabled() { m_OriginalRotation = GetObject().GetTransform().Rotation(); }

void CharacterRotator::OnUpdate() {
  if (!m_ReturnToOriginal) return;
  engine::Transform& transform = GetObject().GetTransform();
  // Each frame covers a share of what is left: at speed 3 and a 0.1 s frame, 30 %. The clamp in
  // the blend stops a long frame from overshooting.
  transform.SetRotation(
      LerpRotation(transform.Rotation(), m_OriginalRotation, m_SpinBackSpeed * GetEngine().GetTime().Delta()));
}

void CharacterRotator::OnDisabled() { GetObject().GetTransform().SetRotation(m_OriginalRotation); }
