/*
 * Folds time into a triangle wave, then smooths it.
 */
#include "ui/tweens/tween_phase.h"

#include <algorithm>
#include <cmath>

namespace ui::tweens {

float PulsePhase(float t, float d) {
  // The negated test also catches a NaN duration, which would otherwise reach the divisions.
  if (!(d > 0.0f)) return 0.0f;
  const float period = 2.0f * d;
  const float r = std::clamp(t - period * std::floor(t / period), 0.0f, period);
  const float p = std::clamp((d - std::fabs(r - d)) / d, 0.0f, 1.0f);
  return std::clamp(3.0f * p * p - 2.0f * p * p * p, 0.0f, 1.0f);
}

}  // namespace ui::tweens
