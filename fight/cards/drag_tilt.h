// The tilt of a dragged hand card: each frame the card's movement pushes
// its tilt about x (by the vertical movement) and y (against the
// horizontal), limited to the largest angle, and a critically damped
// spring draws both back to rest. The drag sound's volume follows the tilt.
#pragma once

#include "engine/core/vector_math.h"

namespace fight {

struct DragTiltTuning {
  // The largest tilt, degrees.
  float degrees = 12.0f;
  // Seconds the tilt takes to settle; the spring's time is a tenth of it.
  float restSeconds = 1.0f;
  // Degrees of tilt per unit of movement.
  float forceMultiplier = 0.5f;
};

class DragTilt {
 public:
  // Movement at or below this squared length does not push the tilt.
  static constexpr float kStillSquared = 0.0001f;

  explicit DragTilt(DragTiltTuning tuning = {}) : tuning_(tuning) {}

  // Back at rest, with `sample` as the last position seen.
  void Reset(engine::Vec3 sample);
  // One frame: `sample` is the card's (anchored x, anchored y, world z).
  void Step(engine::Vec3 sample, float deltaTime);

  float TiltX() const { return tiltX_; }
  float TiltY() const { return tiltY_; }
  float VelocityX() const { return velocityX_; }
  float VelocityY() const { return velocityY_; }
  engine::Vec3 LastSample() const { return lastSample_; }
  const DragTiltTuning& Tuning() const { return tuning_; }

  // The drag sound's volume, 0..1: the mean share of the largest angle of
  // both tilts; 0 whenever the master volume is 0.
  float Volume(int masterVolume) const;

 private:
  float Clamp(float tilt) const;
  // One step of the spring towards 0; a step that crosses 0 stops there.
  void Settle(float& value, float& velocity, float deltaTime) const;

  DragTiltTuning tuning_;
  float tiltX_ = 0.0f;
  float tiltY_ = 0.0f;
  float velocityX_ = 0.0f;
  float velocityY_ = 0.0f;
  engine::Vec3 lastSample_{};
};

}  // namespace fight
