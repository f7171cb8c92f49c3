/*
 * Pushes two angles by the movement since the last sample, then springs both towards 0. Call Reset
 * when a drag starts, or the jump from the old position counts as movement.
 */
#include "fight/cards/drag_tilt.h"

#include <algorithm>
#include <cmath>

namespace fight {

void DragTilt::Reset(engine::Vec3 sample) {
  tiltX_ = tiltY_ = velocityX_ = velocityY_ = 0.0f;
  lastSample_ = sample;
}

float DragTilt::Clamp(float tilt) const {
  const float limit = std::abs(tuning_.degrees);
  return std::clamp(tilt, -limit, limit);
}

void DragTilt::Settle(float& value, float& velocity, float deltaTime) const {
  const float smoothTime = std::max(0.0001f, tuning_.restSeconds * 0.1f);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 0.4 gives 1 / 1.49184, about 0.67.
  const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float start = value;
  const float tmp = (velocity + omega * start) * deltaTime;
  velocity = (velocity - omega * tmp) * k;
  value = (start + tmp) * k;
  // Clearing the velocity too keeps the next step from swinging past rest.
  if ((start > 0.0f && value <= 0.0f) || (start < 0.0f && value >= 0.0f)) {
    value = 0.0f;
    velocity = 0.0f;
  }
}

void DragTilt::Step(engine::Vec3 sample, float deltaTime) {
  const engine::Vec3 d{sample.x - lastSample_.x, sample.y - lastSample_.y, sample.z - lastSample_.z};
  if (d.x * d.x + d.y * d.y + d.z * d.z > kStillSquared) {
    tiltX_ = Clamp(tiltX_ + d.y * tuning_.forceMultiplier);
    tiltY_ = Clamp(tiltY_ - d.x * tuning_.forceMultiplier);
  }
  Settle(tiltX_, velocityX_, deltaTime);
  Settle(tiltY_, velocityY_, deltaTime);
  lastSample_ = sample;
}

float DragTilt::Volume(int masterVolume) const {
  // A zero limit must leave here, before it becomes the divisor below.
  if (masterVolume == 0 || tuning_.degrees == 0.0f) return 0.0f;
  const float limit = std::abs(tuning_.degrees);
  return (std::abs(tiltX_) / limit + std::abs(tiltY_) / limit) * 0.5f;
}

}  // namespace fight
