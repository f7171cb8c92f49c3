// `Tween`: a value driven from a start to an end over a duration, written to
// its target in every animation pass (frame step 8): moves (absolute,
// relative, blendable relative, from), scale, punch scale, alpha and colour.
// `Sequence` (sequence.h) puts tweens and callbacks on one timeline.
//
// A tween plays as soon as it is made and captures its start values when its
// delay is over. By default it is killed when it completes; one kept with
// SetAutoKill(false) can be restarted. A killed tween, or one whose target
// was destroyed, does nothing more. `Tween` is a handle: copies share the
// tween; an empty handle ignores every call and reads as done.
//
//   Move(card, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ... });
//   co_await Await(tween);
#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween_target.h"
#include "engine/core/vector_math.h"

namespace engine {

class Component;
class Engine;
class Object;
class Tracked;

namespace detail {
class TweenCore;
}

enum class LoopType { Restart, Yoyo };

inline constexpr Ease kDefaultEase = Ease::OutQuad;

class Tween {
 public:
  Tween() = default;
  bool IsSet() const { return static_cast<bool>(core_); }

  // Settings, meant for before the tween starts.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // The curve is read over its own key times: the fraction of the duration
  // times the curve's last key time.
  Tween& SetEase(Curve curve);
  // `loops` < 0 loops for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Runs on unscaled time, so time scale 0 does not hold it.
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetAutoKill(bool autoKill);
  // What PauseAllWithTarget finds it by (moves, fades and colours already
  // have their object or component).
  Tween& SetTarget(const Tracked& target);
  Tween& OnComplete(std::function<void()> callback);

  // Resumes a paused tween; no effect on a completed or killed one.
  void Play();
  void Pause();
  // From the start (or from after the delay), playing.
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind(bool includeDelay = true);
  // Stops for good; with `complete` it first jumps to the end, callbacks run.
  void Kill(bool complete = false);
  // Jumps to the end; callbacks run unless asked not to. No effect on an
  // endless loop.
  void Complete(bool withCallbacks = true);

  bool IsPlaying() const;
  bool IsComplete() const;
  // Not killed (also its target alive).
  bool IsActive() const;
  // Completed or killed: what Await waits for.
  bool IsDone() const;
  float Duration(bool includeLoops = true) const;
  // Seconds since the start, delay included.
  float Elapsed() const;

  friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

 protected:
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  friend class Sequence;
  friend Tween MakeTween(std::shared_ptr<detail::TweenCore> core);

  std::shared_ptr<detail::TweenCore> core_;
};

// World position to `to`.
Tween Move(Object& object, Vec3 to, float duration);
// World position by `by` from where it is when the tween starts.
Tween MoveBy(Object& object, Vec3 by, float duration);
// By `by`, adding each frame only its own change, so several such moves on
// one object add up.
Tween BlendableMoveBy(Object& object, Vec3 by, float duration);
// Jumps to `from` now and moves back to the current world position.
Tween MoveFrom(Object& object, Vec3 from, float duration);
// Local scale to `to`.
Tween ScaleTo(Object& object, Vec3 to, float duration);
// Shakes the local scale around where it was by up to `punch` and returns to
// it: `vibrato` swings over the duration, the backward ones `elasticity` as
// strong.
Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

Tween Fade(Component& owner, AlphaTarget& target, float to, float duration);
Tween ColorTo(Component& owner, ColorTarget& target, Color to, float duration);
template <class T>
requires std::derived_from<T, Component> && std::derived_from<T, AlphaTarget> Tween Fade(T& target, float to,
                                                                                         float duration) {
  return Fade(static_cast<Component&>(target), static_cast<AlphaTarget&>(target), to, duration);
}
template <class T>
requires std::derived_from<T, Component> && std::derived_from<T, ColorTarget> Tween ColorTo(T& target, Color to,
                                                                                            float duration) {
  return ColorTo(static_cast<Component&>(target), static_cast<ColorTarget&>(target), to, duration);
}

// Pauses or kills every running top-level tween or sequence whose target is
// `target`; gives how many.
int PauseAllWithTarget(Engine& engine, const Tracked& target);
int KillAllWithTarget(Engine& engine, const Tracked& target, bool complete = false);
// Top-level tweens not yet killed (for tests and the benchmark).
std::size_t ActiveTweenCount(Engine& engine);

}  // namespace engine
