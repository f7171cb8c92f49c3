// Inside of tweens and sequences: the state every tween shares and the
// position model. A tween's position runs from 0 to its full length (delay
// plus loops times duration); moving it applies the values at the new
// position and runs the callbacks crossed on the way.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "engine/anim/curve.h"
#include "engine/anim/ease.h"
#include "engine/anim/tween.h"

namespace engine::detail {

class SequenceCore;

class TweenCore {
 public:
  explicit TweenCore(Engine& engine) : engine_(&engine) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  float FullLength() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
  }
  // Length inside a sequence: an endless loop counts one loop.
  float PlacedLength() const { return delay + duration * static_cast<float>(loops < 0 ? 1 : loops); }
  float Eased(float fraction) const;

  // Moves to `to` (held within 0 and the full length).
  void GotoPosition(float to, bool callbacks);
  // Back to `to` (0 or the delay) with the start values, without callbacks.
  virtual void RewindTo(float to);
  void Kill() {
    killed = true;
    playing = false;
  }
  virtual bool TargetAlive() const;
  // The runner goes away with its engine: nothing may run after.
  void Detach() {
    Kill();
    engine_ = nullptr;
  }
  Engine* GetEngine() const { return engine_; }

  // Settings.
  float delay = 0.0f;
  float duration = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool autoKill = true;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  std::optional<Curve> curve;
  std::function<void()> onComplete;
  const void* targetKey = nullptr;
  std::weak_ptr<char> targetToken;
  bool hasTarget = false;

  // State.
  float position = 0.0f;
  bool playing = true;
  bool complete = false;
  bool killed = false;
  bool started = false;  // start values captured
  SequenceCore* parent = nullptr;

 protected:
  // Start values, once the delay is over.
  virtual void Capture() {}
  // Values at `p` seconds after the delay (0 .. loops × duration).
  virtual void ApplyAt(float p, bool callbacks);
  // Leaf tweens: the fraction of one loop (after yoyo) and its eased value.
  virtual void Apply(float /*fraction*/, float /*eased*/) {}

  void RunCallback(const std::function<void()>& callback);

 private:
  Engine* engine_;
};

}  // namespace engine::detail
