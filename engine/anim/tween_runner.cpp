/*
 * Keeps the list of top-level tweens and moves each playing one by the frame's delta when the
 * animation step reaches the tween stage. The list shares ownership with the handles. Killing only
 * marks a tween; the next pass drops it from the list.
 */
#include "engine/anim/tween_runner.h"

#include <algorithm>

#include "engine/anim/animation_step.h"
#include "engine/anim/tween_core.h"
#include "engine/core/engine.h"

namespace engine {

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
  tweens_.reserve(1024);
  engine.Facility<AnimationStep>().SetStage(AnimationStage::Tweens, [this] { Advance(); });
}

TweenRunner::~TweenRunner() {
  // Handles can outlive the runner, so each core is killed and loses its engine pointer.
  for (auto& t : tweens_) t->Detach();
}

void TweenRunner::Add(std::shared_ptr<detail::TweenCore> core) { tweens_.push_back(std::move(core)); }

void TweenRunner::Remove(const detail::TweenCore& core) {
  std::erase_if(tweens_, [&](const auto& t) { return t.get() == &core; });
}

void TweenRunner::Advance() {
  const float scaled = engine_.GetTime().Delta();
  const float unscaled = engine_.GetTime().UnscaledDelta();
  // Tweens made by callbacks during this pass start with the next one.
  const std::size_t count = tweens_.size();
  bool anyKilled = false;
  for (std::size_t i = 0; i < count; ++i) {
    // Held: a callback may add tweens and move the list.
    std::shared_ptr<detail::TweenCore> t = tweens_[i];
    // Paused tweens stay listed. With time scale 0 a scaled tween is still moved, by 0, and so
    // captures and writes its values.
    if (t->playing && !t->killed) t->GotoPosition(t->position + (t->unscaled ? unscaled : scaled), true);
    if (t->killed || !t->TargetAlive()) anyKilled = true;
  }
  if (anyKilled) {
    std::erase_if(tweens_, [](const auto& t) {
      // Marks a tween whose target is gone as killed.
      if (!t->TargetAlive()) t->Kill();
      return t->killed;
    });
  }
}

int TweenRunner::PauseAllWithTarget(const void* key) {
  int n = 0;
  for (auto& t : tweens_) {
    // Counts only tweens that were playing, so a second call gives 0.
    if (t->targetKey == key && t->playing && !t->killed) {
      t->playing = false;
      ++n;
    }
  }
  return n;
}

int TweenRunner::KillAllWithTarget(const void* key, bool complete) {
  int n = 0;
  // Completion callbacks may add tweens, which would invalidate iteration over the list itself;
  // those new ones are not killed here.
  const std::vector<std::shared_ptr<detail::TweenCore>> copy = tweens_;
  for (const auto& t : copy) {
    if (t->targetKey != key || t->killed) continue;
    if (complete && t->loops >= 0) t->GotoPosition(t->FullLength(), true);
    t->Kill();
    ++n;
  }
  return n;
}

std::size_t TweenRunner::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed; }));
}

}  // namespace engine
