/*
 * Advances the frame clocks in whole microseconds. BeginFrame comes first and moves scaled and
 * real time; NextFixedStep is then called until it answers false, so that the fixed clock catches
 * up with scaled time.
 */
#include "engine/core/time.h"

#include <cmath>

namespace engine {

std::int64_t SecondsToMicros(double seconds) {
  // NaN fails the comparison and gives 0, as does minus infinity; plus infinity gives a huge value
  // that can still be added to a clock reading without overflow.
  if (!std::isfinite(seconds)) return seconds > 0 ? INT64_MAX / 4 : 0;
  return std::llround(seconds * 1e6);
}

void Time::SetTimeScale(float scale) { timeScale_ = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f; }

void Time::BeginFrame(std::int64_t unscaledDeltaUs) {
  if (unscaledDeltaUs < 0) unscaledDeltaUs = 0;
  ++frameCount_;
  unscaledDeltaUs_ = unscaledDeltaUs;
  deltaUs_ = std::llround(static_cast<double>(unscaledDeltaUs) * static_cast<double>(timeScale_));
  elapsedUs_ += deltaUs_;
  realUs_ += unscaledDeltaUs;
  // An exponential average of the scaled delta; the first frame seeds it.
  const float delta = Delta();
  smoothDelta_ = frameCount_ == 1 ? delta : smoothDelta_ + (delta - smoothDelta_) * 0.2f;
}

bool Time::NextFixedStep() {
  // With 50000 us elapsed, steps end at 20000 and 40000; the other 10000 wait for a later frame.
  if (fixedElapsedUs_ + kFixedDeltaUs > elapsedUs_) return false;
  fixedElapsedUs_ += kFixedDeltaUs;
  return true;
}

}  // namespace engine
