// `Animator`: runs an animator controller on its object. Each animation pass
// (frame step 8, scaled time) it enters a state asked for by Play or
// CrossFadeFixed, else takes the first transition whose conditions hold
// (any-state transitions first; the triggers it tests are consumed), then
// advances the state's time by delta × speed × state speed × the state's
// speed parameter, sends the clip events crossed (in time order, once per
// loop) to every component of the object that registered their names, and
// gives the state's behaviours their update. A cross-fade is not
// interrupted by other transitions. Parameter changes and state entries go
// to the journal (channel "animator"); unknown parameters and states are
// ignored with a warning.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
 public:
  Animator() = default;
  // A copy keeps the controller, the override table, the parameter values
  // and the speed; it starts in the default state.
  Animator(const Animator& other);
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  // Also makes the table's base the controller.
  void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
  const AnimatorController* Controller() const { return controller_.get(); }
  AnimatorOverrideController* OverrideController() const { return overrides_.get(); }

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Enters the state at the next animation pass, at that normalised time.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  // The same with a cross-fade lasting `seconds`.
  void CrossFadeFixed(std::string_view state, float seconds);
  bool HasState(std::string_view state) const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // The state now playing (empty name before the first pass).
  AnimatorStateInfo CurrentStateInfo() const;
  bool IsInState(std::string_view state) const;
  bool IsInTransition() const { return fadeRemaining_ > 0.0f; }
  // The clip the current state plays (after overrides).
  ClipRef CurrentClip() const;

  // One animation pass; the animation step calls it.
  void Advance(float delta);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  struct Condition {
    int parameter;  // -1: unknown, never holds
    ConditionMode mode;
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    std::vector<Condition> conditions;
    bool hasExitTime;
    float exitTime;
    float duration;
    bool toSelf;
  };
  struct Pending {
    int state = -1;
    float normalizedTime = 0.0f;
    float fade = 0.0f;
  };

  void Compile();
  int Parameter(std::string_view name, ParameterType type, const char* operation) const;
  void Changed(std::string_view name, const std::string& value);
  bool Holds(const Transition& t) const;
  const Transition* FindTransition() const;
  void Enter(int state, float normalizedTime, float fade);
  ClipRef ClipOf(int state) const;
  float StateSpeed(int state) const;
  AnimatorStateInfo Info(int state) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<AnimatorOverrideController> overrides_;
  std::vector<Value> values_;
  std::vector<Transition> transitions_;
  std::vector<int> speedParameters_;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;
  float speed_ = 1.0f;

  int state_ = -1;
  // Seconds into the state. Summed in double: a float sum of frame steps
  // falls seconds behind the clock within an hour of a looping state.
  double time_ = 0.0;
  bool firstPass_ = true;
  float fadeRemaining_ = 0.0f;
  Pending pending_;
  std::uint64_t entries_ = 0;  // counts state entries, to see an event change the state
  std::vector<ClipEvent> crossed_;
};

}  // namespace engine
