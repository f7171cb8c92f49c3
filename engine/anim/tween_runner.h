// Advances the top-level tweens and sequences of one engine in the tween
// stage of the animation step, on scaled or unscaled time each.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Engine;

namespace detail {
class TweenCore;
}

class TweenRunner {
 public:
  explicit TweenRunner(Engine& engine);
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  void Add(std::shared_ptr<detail::TweenCore> core);
  // Inside a sequence a tween is driven by it, no longer from here.
  void Remove(const detail::TweenCore& core);
  int PauseAllWithTarget(const void* key);
  int KillAllWithTarget(const void* key, bool complete);
  std::size_t ActiveCount() const;

 private:
  void Advance();

  Engine& engine_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace engine
