/*
 * Implements the position model of single tweens, the typed tweens that read and write a value
 * through a getter and a setter, and the handle calls on top. A factory such as Move builds a
 * core, ties it to its target's token and adds it to the engine's runner, which moves its position
 * every pass. GotoPosition turns that position into a loop and a fraction, eases the fraction and
 * hands both to Apply. The handle's settings only change fields of the core, so they count from
 * the next time it is moved.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_step.h"
#include "engine/anim/tween_core.h"
#include "engine/anim/tween_runner.h"
#include "engine/core/engine.h"

namespace engine {

namespace detail {

// A curve takes precedence over the ease. With keys from 0 to 2, fraction 0.5 reads the curve at
// 1.0.
float TweenCore::Eased(float fraction) const {
  if (curve.has_value()) return curve->Evaluate(fraction * curve->LastKeyTime());
  return EaseValue(ease, fraction, overshoot);
}

// A tween without a target counts as alive, so only an expired token can end it here.
bool TweenCore::TargetAlive() const { return !hasTarget || !targetToken.expired(); }

// After Detach the engine pointer is null and callbacks are dropped, even if a handle still
// completes the tween.
void TweenCore::RunCallback(const std::function<void()>& callback) {
  if (callback && engine_ != nullptr) RunGuarded(*engine_, "tween callback", callback);
}

void TweenCore::GotoPosition(float to, bool callbacks) {
  if (killed) return;
  if (!TargetAlive()) {
    Kill();
    return;
  }
  const float full = FullLength();
  to = std::min(std::max(to, 0.0f), full);
  position = to;
  const float p = to - delay;
  // Still inside the delay. A tween that had started and is moved back here shows its first values
  // again; one that had not leaves the target untouched.
  if (p < 0.0f) {
    complete = false;
    if (started) ApplyAt(0.0f, false);
    return;
  }
  // Captured once only: a later rewind or restart reuses these start values instead of reading the
  // target again.
  if (!started) {
    started = true;
    Capture();
  }
  ApplyAt(p, callbacks);
  // Applying values can run outside code, which may have killed this tween.
  if (killed) return;
  if (to < full) {
    complete = false;
    return;
  }
  if (complete) return;
  // Set before the callback runs: a restart from inside it clears the flag again, and the kill
  // below then does not happen. A tween with a parent is never killed here, so its sequence can
  // play it again.
  complete = true;
  playing = false;
  if (callbacks) RunCallback(onComplete);
  // A callback may have restarted it.
  if (complete && autoKill && parent == nullptr) Kill();
}

// Leaves `started` set, so the captured start values stay in use. Clearing `complete` is what lets
// Play work again afterwards.
void TweenCore::RewindTo(float to) {
  complete = false;
  position = std::min(std::max(to, 0.0f), FullLength());
  if (started && TargetAlive()) ApplyAt(0.0f, false);
}

void TweenCore::ApplyAt(float p, bool /*callbacks*/) {
  float fraction = 1.0f;
  int loop = std::max(loops, 1) - 1;
  // The exact end is left out on purpose of the defaults above: with duration 1 and 2 loops, p =
  // 1.3 gives loop 1, fraction 0.3, but p = 2 would give loop 2, fraction 0 and jump back to the
  // start. The defaults keep it at loop 1, fraction 1. A zero duration also takes them, which
  // avoids dividing by it.
  if (duration > 0.0f && (loops < 0 || p < duration * static_cast<float>(loops))) {
    loop = static_cast<int>(std::floor(p / duration));
    fraction = std::min((p - static_cast<float>(loop) * duration) / duration, 1.0f);
  }
  // Odd loops run backwards: fraction 0.3 of loop 1 becomes 0.7, and two loops end on the start
  // value.
  if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
  Apply(fraction, Eased(fraction));
}

namespace {

enum class Mode { To, By, Blend, From, Punch };

template <class V>
class ValueTween final : public TweenCore {
 public:
  ValueTween(Engine& engine, Mode mode, std::function<V()> get, std::function<void(const V&)> set, V value)
      : TweenCore(engine), mode_(mode), get_(std::move(get)), set_(std::move(set)), value_(value) {
    // The jump happens on construction, before any delay. The old value becomes the end, and
    // Capture later reads the start back from the target.
    if (mode_ == Mode::From) {
      end_ = get_();
      set_(value_);
    }
  }

  // Held to at least one swing and to an elasticity within 0 and 1, where 0 removes the backward
  // swings.
  void SetPunch(int vibrato, float elasticity) {
    vibrato_ = std::max(vibrato, 1);
    elasticity_ = std::min(std::max(elasticity, 0.0f), 1.0f);
  }

 protected:
  void Capture() override {
    start_ = get_();
    if (mode_ == Mode::To) end_ = value_;
    if (mode_ == Mode::By) end_ = start_ + value_;
    applied_ = V{};
  }

  void Apply(float fraction, float eased) override {
    switch (mode_) {
      // Adds only the difference to what it added before, on top of the current value, so changes
      // by others survive. For a value of 10 going from eased 0.2 to 0.3 it adds 1; a rewind takes
      // its whole share back.
      case Mode::Blend: {
        const V now = value_ * eased;
        set_(get_() + (now - applied_));
        applied_ = now;
        break;
      }
      case Mode::Punch: {
        // Swings that shrink to nothing at the end.
        float swing = std::sin(fraction * static_cast<float>(vibrato_) * 3.14159265f);
        // The wave makes `vibrato_` half turns, so every second swing is negative. It uses the
        // plain fraction, so the ease has no effect on a punch. With 10 swings, fraction 0.05 is
        // the first peak, at 0.95 of the punch.
        if (swing < 0.0f) swing *= elasticity_;
        set_(start_ + value_ * (swing * (1.0f - fraction)));
        break;
      }
      default:
        set_(start_ + (end_ - start_) * eased);
    }
  }

 private:
  Mode mode_;
  std::function<V()> get_;
  std::function<void(const V&)> set_;
  V value_;
  V start_{};
  V end_{};
  V applied_{};
  int vibrato_ = 10;
  float elasticity_ = 1.0f;
};

template <class V>
std::shared_ptr<ValueTween<V>> Make(Engine& engine, const Tracked& target, Mode mode, std::function<V()> get,
                                    std::function<void(const V&)> set, V value, float duration) {
  auto core = std::make_shared<ValueTween<V>>(engine, mode, std::move(get), std::move(set), value);
  core->duration = std::max(duration, 0.0f);
  // The address of the Tracked part is the lookup key, so searches must pass the same object or
  // component. The token answers whether it still exists.
  core->targetKey = &target;
  core->targetToken = target.Token();
  core->hasTarget = true;
  engine.Facility<TweenRunner>().Add(core);
  return core;
}

std::shared_ptr<ValueTween<Vec3>> MakeMove(Object& object, Mode mode, Vec3 value, float duration) {
  // The lambdas keep this raw pointer. GotoPosition and RewindTo check TargetAlive before they
  // reach them.
  Transform* t = &object.GetTransform();
  return Make<Vec3>(
      object.GetEngine(), object, mode, [t] { return t->Position(); }, [t](const Vec3& v) { t->SetPosition(v); }, value,
      duration);
}

std::shared_ptr<ValueTween<Vec3>> MakeScale(Object& object, Mode mode, Vec3 value, float duration) {
  Transform* t = &object.GetTransform();
  return Make<Vec3>(
      object.GetEngine(), object, mode, [t] { return t->LocalScale(); }, [t](const Vec3& v) { t->SetLocalScale(v); },
      value, duration);
}

}  // namespace
}  // namespace detail

Tween MakeTween(std::shared_ptr<detail::TweenCore> core) { return Tween(std::move(core)); }

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (core_) {
    core_->ease = ease;
    core_->overshoot = overshoot;
    // A curve set earlier would otherwise still win in Eased.
    core_->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  if (core_) core_->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    core_->loops = loops == 0 ? 1 : loops;
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTarget(const Tracked& target) {
  if (core_) {
    core_->targetKey = &target;
    core_->targetToken = target.Token();
    core_->hasTarget = true;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (core_ && !core_->killed && !core_->complete && core_->parent == nullptr) core_->playing = true;
}

void Tween::Pause() {
  if (core_) core_->playing = false;
}

void Tween::Restart(bool includeDelay) {
  // A tween inside a sequence is driven by its parent and cannot be restarted alone. Without the
  // delay, the position starts at `delay`, which is zero seconds into the values.
  if (!core_ || core_->killed || core_->parent != nullptr) return;
  core_->RewindTo(includeDelay ? 0.0f : core_->delay);
  core_->playing = true;
}

void Tween::Rewind(bool includeDelay) {
  if (!core_ || core_->killed) return;
  core_->RewindTo(includeDelay ? 0.0f : core_->delay);
  core_->playing = false;
}

void Tween::Kill(bool complete) {
  if (!core_ || core_->killed) return;
  // May already kill the tween through autoKill; the second kill changes nothing then, but ends a
  // tween that its own callback restarted.
  if (complete) Complete();
  core_->Kill();
}

void Tween::Complete(bool withCallbacks) {
  // An endless loop has an infinite full length and so no end to jump to.
  if (!core_ || core_->killed || core_->loops < 0) return;
  core_->GotoPosition(core_->FullLength(), withCallbacks);
}

bool Tween::IsPlaying() const {
  return core_ && core_->playing && !core_->killed && !core_->complete && core_->TargetAlive();
}
bool Tween::IsComplete() const { return core_ && core_->complete; }
bool Tween::IsActive() const { return core_ && !core_->killed && core_->TargetAlive(); }
bool Tween::IsDone() const { return !core_ || core_->complete || !IsActive(); }

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0.0f;
  // With delay 0.2, duration 1 and 2 loops this is 2.2 - 0.2 = 2; an endless loop gives infinity.
  return includeLoops ? core_->FullLength() - core_->delay : core_->duration;
}

float Tween::Elapsed() const { return core_ ? core_->position : 0.0f; }

Tween Move(Object& object, Vec3 to, float duration) {
  return MakeTween(detail::MakeMove(object, detail::Mode::To, to, duration));
}
Tween MoveBy(Object& object, Vec3 by, float duration) {
  return MakeTween(detail::MakeMove(object, detail::Mode::By, by, duration));
}
Tween BlendableMoveBy(Object& object, Vec3 by, float duration) {
  return MakeTween(detail::MakeMove(object, detail::Mode::Blend, by, duration));
}
Tween MoveFrom(Object& object, Vec3 from, float duration) {
  return MakeTween(detail::MakeMove(object, detail::Mode::From, from, duration));
}
Tween ScaleTo(Object& object, Vec3 to, float duration) {
  return MakeTween(detail::MakeScale(object, detail::Mode::To, to, duration));
}
Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  auto core = detail::MakeScale(object, detail::Mode::Punch, punch, duration);
  // Not too late, although the tween is already with the runner: the values are first used when
  // its position moves.
  core->SetPunch(vibrato, elasticity);
  return MakeTween(core);
}

// The owner supplies the engine and the liveness token, the target only the value, so the target
// must live as long as the owner.
Tween Fade(Component& owner, AlphaTarget& target, float to, float duration) {
  AlphaTarget* t = &target;
  return MakeTween(detail::Make<float>(
      owner.GetEngine(), owner, detail::Mode::To, [t] { return t->GetAlpha(); },
      [t](const float& v) { t->SetAlpha(v); }, to, duration));
}

Tween ColorTo(Component& owner, ColorTarget& target, Color to, float duration) {
  ColorTarget* t = &target;
  return MakeTween(detail::Make<Color>(
      owner.GetEngine(), owner, detail::Mode::To, [t] { return t->GetColor(); },
      [t](const Color& v) { t->SetColor(v); }, to, duration));
}

int PauseAllWithTarget(Engine& engine, const Tracked& target) {
  return engine.Facility<TweenRunner>().PauseAllWithTarget(&target);
}

int KillAllWithTarget(Engine& engine, const Tracked& target, bool complete) {
  return engine.Facility<TweenRunner>().KillAllWithTarget(&target, complete);
}

std::size_t ActiveTweenCount(Engine& engine) { return engine.Facility<TweenRunner>().ActiveCount(); }

}  // namespace engine
