// `Sequence`: tweens and callbacks on one timeline, played as one tween
// (delay, loops, on-complete, pause, rewind, kill as any tween).
//
//   Sequence s = MakeSequence(engine);
//   s.PrependInterval(0.2f).Append(MoveBy(panel, {0, 100, 0}, 0.3f))
//    .Join(Fade(group, 1, 0.3f)).AppendCallback([&] { ... });
//
// A tween put in a sequence is driven by it from then on. Callbacks crossed
// in a frame run in time order; going backwards (yoyo) runs them again.
#pragma once

#include <functional>

#include "engine/anim/tween.h"

namespace engine {

class Engine;

class Sequence : public Tween {
 public:
  Sequence() = default;

  // After everything so far.
  Sequence& Append(Tween tween);
  // At the start of the last appended (or inserted) one.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  // Shifts everything placed so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

 private:
  friend Sequence MakeSequence(Engine& engine);
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
  bool Adopt(const Tween& tween);
};

// A new, empty sequence, playing (as any new tween).
Sequence MakeSequence(Engine& engine);

}  // namespace engine
