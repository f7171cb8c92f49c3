// The animator's assets: `AnimatorController` (parameters, states,
// transitions from a state or from any state, state behaviours) and
// `AnimatorOverrideController` (base clip name -> the character's own clip).
// Controllers are shared between animators; behaviours are prototypes that
// each animator copies for itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

class Animator;

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or trigger; the others compare a float or int with
// the threshold.
struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;             // normalised time of the source state
  float duration = 0.0f;             // cross-fade, seconds
  bool canTransitionToSelf = false;  // any-state transitions only
};

// What a behaviour and the game read of the playing state.
struct AnimatorStateInfo {
  std::string_view name;
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
};

// Game code attached to a state (e.g. a random idle variant picker).
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual std::unique_ptr<StateBehaviour> Clone() const = 0;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

struct AnimatorState {
  std::string name;
  ClipRef clip;  // the base clip; an override table may replace it
  float speed = 1.0f;
  std::string speedParameter;  // a float parameter multiplying the speed, such as "speedMultiplier"
  std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // empty: the first state

  // -1 when absent.
  int StateIndex(std::string_view state) const;
  int ParameterIndex(std::string_view parameter) const;
  int DefaultStateIndex() const;
};

class AnimatorOverrideController {
 public:
  struct Entry {
    ClipRef original;
    ClipRef override;  // null where the base clip is kept
  };

  explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

  const std::shared_ptr<const AnimatorController>& Base() const { return base_; }
  // One entry per distinct base clip of the controller's states, in state
  // order.
  const std::vector<Entry>& Overrides() const { return entries_; }
  // False when no state uses a base clip of that name.
  bool Set(std::string_view originalName, ClipRef clip);
  // The override for a base clip name, else that base clip; null when the
  // name is no base clip.
  ClipRef ClipFor(std::string_view originalName) const;
  // What plays in place of `original`.
  ClipRef Resolve(const ClipRef& original) const;

 private:
  std::shared_ptr<const AnimatorController> base_;
  std::vector<Entry> entries_;
};

}  // namespace engine
