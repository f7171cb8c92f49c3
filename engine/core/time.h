// Frame time: scaled and unscaled deltas, time since start-up, fixed step and
// frame count. Kept in integer microseconds so that waits and timers compare
// exactly; the float readers convert at the edge.
#pragma once

#include <cstdint>

namespace engine {

// Converts seconds to whole microseconds, rounding to nearest.
std::int64_t SecondsToMicros(double seconds);

class Time {
 public:
  static constexpr std::int64_t kFixedDeltaUs = 20000;

  float Delta() const { return static_cast<float>(deltaUs_) * 1e-6f; }
  float UnscaledDelta() const { return static_cast<float>(unscaledDeltaUs_) * 1e-6f; }
  float TimeScale() const { return timeScale_; }
  // Scaled seconds since start-up.
  float SinceStart() const { return static_cast<float>(static_cast<double>(elapsedUs_) * 1e-6); }
  float RealSinceStartup() const { return static_cast<float>(RealSinceStartupDouble()); }
  double RealSinceStartupDouble() const { return static_cast<double>(realUs_) * 1e-6; }
  float SmoothDelta() const { return smoothDelta_; }
  std::int64_t FrameCount() const { return frameCount_; }
  float FixedDelta() const { return static_cast<float>(kFixedDeltaUs) * 1e-6f; }

  std::int64_t DeltaUs() const { return deltaUs_; }
  std::int64_t UnscaledDeltaUs() const { return unscaledDeltaUs_; }
  std::int64_t ElapsedUs() const { return elapsedUs_; }
  std::int64_t RealUs() const { return realUs_; }
  std::int64_t FixedElapsedUs() const { return fixedElapsedUs_; }

  // Negative or non-finite scales are taken as 0.
  void SetTimeScale(float scale);

  // Frame step 1: a new frame of the given real duration.
  void BeginFrame(std::int64_t unscaledDeltaUs);
  // Frame step 2: true while another fixed step fits in the scaled time
  // that has passed; each true answer advances the fixed clock by one step.
  bool NextFixedStep();

 private:
  std::int64_t deltaUs_ = 0;
  std::int64_t unscaledDeltaUs_ = 0;
  std::int64_t elapsedUs_ = 0;
  std::int64_t realUs_ = 0;
  std::int64_t fixedElapsedUs_ = 0;
  std::int64_t frameCount_ = 0;
  float timeScale_ = 1.0f;
  float smoothDelta_ = 0.0f;
};

}  // namespace engine
