// The animation step of the frame (step 8) in its fixed order: animators,
// timelines, tweens, cameras following their virtual cameras, audio time,
// particles. Each facility puts its work in its own stage; the stages run in
// this order whichever facility was made first.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

class Engine;

enum class AnimationStage { Animators, Timelines, Tweens, Cameras, Audio, Particles };

// Runs game code called from an animation facility (events, callbacks); an
// exception from it is journalled as an error naming `what`, never let through.
void ReportGameCodeFailure(Engine& engine, const char* what, const char* message);
template <class F>
void RunGuarded(Engine& engine, const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ReportGameCodeFailure(engine, what, e.what());
  } catch (...) {
    ReportGameCodeFailure(engine, what, "unknown exception");
  }
}

class AnimationStep {
 public:
  explicit AnimationStep(Engine& engine);
  ~AnimationStep();
  AnimationStep(const AnimationStep&) = delete;
  AnimationStep& operator=(const AnimationStep&) = delete;

  void SetStage(AnimationStage stage, std::function<void()> work);

 private:
  void Run();

  Engine& engine_;
  std::uint64_t passId_;
  std::array<std::function<void()>, 6> stages_;
};

}  // namespace engine
