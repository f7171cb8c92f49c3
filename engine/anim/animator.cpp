/*
 * Plays the states of a shared AnimatorController on one object. Compile turns the controller's
 * names into indices and gives this animator its own parameter values and behaviour copies.
 * Setters and Play only record values or a request; Advance acts on them, entering at most one
 * state per call, then moving time, sending clip events and updating behaviours. Callbacks may ask
 * for another state midway, so Advance checks entries_ and pending_ between these steps. Being
 * enabled or disabled adds the animator to or removes it from the AnimatorRunner.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/animation_step.h"
#include "engine/anim/animator_runner.h"
#include "engine/core/engine.h"

namespace engine {

namespace {

// std::to_string writes six decimals, so 1.5 arrives as "1.500000" and leaves as "1.5", while 2
// becomes "2." and then "2". A value too small for six decimals reads "0".
std::string FloatText(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// The copy takes over setup and parameter values but not the play: Compile leaves it with no
// current state and with its own behaviour clones. Values are copied only when the counts match,
// since they are matched by index alone.
Animator::Animator(const Animator& other)
    : Component(other), controller_(other.controller_), overrides_(other.overrides_), speed_(other.speed_) {
  Compile();
  if (values_.size() == other.values_.size()) values_ = other.values_;
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // A plain controller replaces any override set earlier; otherwise ClipOf would go on resolving
  // clips through it.
  overrides_.reset();
  controller_ = std::move(controller);
  Compile();
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
  overrides_ = std::move(overrides);
  // A null override also clears the controller, and Compile then leaves the animator empty.
  controller_ = overrides_ ? overrides_->Base() : nullptr;
  Compile();
}

// Rebuilds everything derived from the controller and forgets the current play, so the next
// Advance enters the default state. values_ runs parallel to the controller's parameters, and
// speedParameters_ and behaviours_ to its states. transitions_ does not run parallel to its
// source, because entries with unknown states are left out.
void Animator::Compile() {
  values_.clear();
  transitions_.clear();
  speedParameters_.clear();
  behaviours_.clear();
  state_ = -1;
  pending_ = {};
  fadeRemaining_ = 0.0f;
  if (!controller_) return;
  const AnimatorController& c = *controller_;
  for (const AnimatorParameter& p : c.parameters) values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
  Journal* journal = IsCreated() ? &GetEngine().GetJournal() : nullptr;
  auto warn = [&](const std::string& text) {
    if (journal != nullptr) journal->Warning("animator", text, {{"controller", c.name}});
  };
  for (const AnimatorTransition& t : c.transitions) {
    // An empty source name means "from any state" and is stored as -1. The test below therefore
    // treats -1 as an error only when a name was given.
    const int from = t.from.empty() ? -1 : c.StateIndex(t.from);
    const int to = c.StateIndex(t.to);
    if ((!t.from.empty() && from < 0) || to < 0) {
      warn("Transition from '" + t.from + "' to '" + t.to + "' names an unknown state");
      continue;
    }
    Transition compiled{from, to, {}, t.hasExitTime, t.exitTime, t.duration, t.canTransitionToSelf};
    for (const AnimatorCondition& cond : t.conditions) {
      const int p = c.ParameterIndex(cond.parameter);
      if (p < 0) warn("Condition on unknown parameter '" + cond.parameter + "'");
      // A condition on an unknown parameter is kept with index -1, and Holds fails on it. Dropping
      // it instead would let the transition fire without that condition.
      compiled.conditions.push_back(Condition{p, cond.mode, cond.threshold});
    }
    transitions_.push_back(std::move(compiled));
  }
  for (const AnimatorState& s : c.states) {
    int p = -1;
    if (!s.speedParameter.empty()) {
      p = c.ParameterIndex(s.speedParameter);
      if (p < 0) warn("Speed parameter '" + s.speedParameter + "' of state '" + s.name + "' does not exist");
    }
    speedParameters_.push_back(p);
    std::vector<std::unique_ptr<StateBehaviour>> own;
    for (const auto& b : s.behaviours) {
      // The controller is shared and const, so each animator works on clones and its behaviours
      // can keep state of their own.
      if (b) own.push_back(b->Clone());
    }
    behaviours_.push_back(std::move(own));
  }
}

// --- Parameters ----------------------------------------------------------------

int Animator::Parameter(std::string_view name, ParameterType type, const char* operation) const {
  // The type must match as well as the name: SetBool on an Int parameter gets the same warning and
  // -1 as a missing name. Callers treat -1 as "do nothing" or return a zero value.
  if (controller_) {
    const int index = controller_->ParameterIndex(name);
    if (index >= 0 && controller_->parameters[static_cast<std::size_t>(index)].type == type) return index;
  }
  if (IsCreated()) {
    GetEngine().GetJournal().Warning("animator",
                                     std::string(operation) + ": parameter '" + std::string(name) + "' does not exist",
                                     {{"object", GetObject().Name()}});
  }
  return -1;
}

void Animator::Changed(std::string_view name, const std::string& value) {
  if (!IsCreated()) return;
  GetEngine().GetJournal().Info("animator", "Parameter set",
                                {{"object", GetObject().Name()}, {"parameter", std::string(name)}, {"value", value}});
}

void Animator::SetBool(std::string_view name, bool value) {
  const int p = Parameter(name, ParameterType::Bool, "SetBool");
  // An unchanged value returns before Changed, so setting the same value every frame adds no
  // journal entries.
  if (p < 0 || values_[static_cast<std::size_t>(p)].b == value) return;
  values_[static_cast<std::size_t>(p)].b = value;
  Changed(name, value ? "true" : "false");
}

bool Animator::GetBool(std::string_view name) const {
  const int p = Parameter(name, ParameterType::Bool, "GetBool");
  return p >= 0 && values_[static_cast<std::size_t>(p)].b;
}

void Animator::SetTrigger(std::string_view name) {
  const int p = Parameter(name, ParameterType::Trigger, "SetTrigger");
  if (p < 0) return;
  // A trigger shares the bool slot and stays set until a transition that names it is taken or
  // ResetTrigger clears it.
  values_[static_cast<std::size_t>(p)].b = true;
  Changed(name, "set");
}

void Animator::ResetTrigger(std::string_view name) {
  const int p = Parameter(name, ParameterType::Trigger, "ResetTrigger");
  if (p < 0 || !values_[static_cast<std::size_t>(p)].b) return;
  values_[static_cast<std::size_t>(p)].b = false;
  Changed(name, "reset");
}

void Animator::SetInteger(std::string_view name, int value) {
  const int p = Parameter(name, ParameterType::Int, "SetInteger");
  if (p < 0 || values_[static_cast<std::size_t>(p)].i == value) return;
  values_[static_cast<std::size_t>(p)].i = value;
  Changed(name, std::to_string(value));
}

int Animator::GetInteger(std::string_view name) const {
  const int p = Parameter(name, ParameterType::Int, "GetInteger");
  return p >= 0 ? values_[static_cast<std::size_t>(p)].i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int p = Parameter(name, ParameterType::Float, "SetFloat");
  if (p < 0 || values_[static_cast<std::size_t>(p)].f == value) return;
  values_[static_cast<std::size_t>(p)].f = value;
  Changed(name, FloatText(value));
}

float Animator::GetFloat(std::string_view name) const {
  const int p = Parameter(name, ParameterType::Float, "GetFloat");
  return p >= 0 ? values_[static_cast<std::size_t>(p)].f : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->ParameterIndex(name) >= 0;
}

// --- States --------------------------------------------------------------------

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->StateIndex(state) >= 0; }

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->StateIndex(state) : -1;
  if (index < 0) {
    if (IsCreated()) {
      GetEngine().GetJournal().Warning("animator", "Play: state '" + std::string(state) + "' does not exist",
                                       {{"object", GetObject().Name()}});
    }
    return;
  }
  // Only a request: the state is entered in the next Advance, and a later Play before then
  // replaces this one, fade included.
  pending_ = Pending{index, normalizedTime, 0.0f};
}

void Animator::CrossFadeFixed(std::string_view state, float seconds) {
  Play(state, 0.0f);
  // The fade must be set after Play, which stores a fresh request with fade 0. Negative seconds
  // count as 0.
  if (pending_.state >= 0) pending_.fade = std::max(seconds, 0.0f);
}

ClipRef Animator::ClipOf(int state) const {
  if (!controller_ || state < 0) return nullptr;
  const ClipRef& base = controller_->states[static_cast<std::size_t>(state)].clip;
  return overrides_ ? overrides_->Resolve(base) : base;
}

ClipRef Animator::CurrentClip() const { return ClipOf(state_); }

float Animator::StateSpeed(int state) const {
  const std::size_t s = static_cast<std::size_t>(state);
  const int p = speedParameters_[s];
  // A state speed of 2 with a speed parameter at 0.5 gives 1. Without a speed parameter the factor
  // is 1.
  return controller_->states[s].speed * (p >= 0 ? values_[static_cast<std::size_t>(p)].f : 1.0f);
}

AnimatorStateInfo Animator::Info(int state) const {
  AnimatorStateInfo info;
  if (!controller_ || state < 0) return info;
  info.name = controller_->states[static_cast<std::size_t>(state)].name;
  const AnimationClip* clip = ClipOf(state).get();
  info.length = clip != nullptr ? clip->Length() : 0.0f;
  info.loop = clip != nullptr && clip->Loop();
  // Not wrapped or capped: 5 seconds into a 2 second clip gives 2.5, halfway through the third
  // loop. time_ belongs to the current state, so `state` has to be that one. A state without a
  // clip, or with one of length 0, stays at 0.
  info.normalizedTime = info.length > 0.0f ? static_cast<float>(time_ / static_cast<double>(info.length)) : 0.0f;
  return info;
}

AnimatorStateInfo Animator::CurrentStateInfo() const { return Info(state_); }

bool Animator::IsInState(std::string_view state) const { return state_ >= 0 && CurrentStateInfo().name == state; }

// --- The pass ------------------------------------------------------------------

bool Animator::Holds(const Transition& t) const {
  // A transition with neither conditions nor an exit time never fires. Otherwise all its
  // conditions must hold together.
  if (t.conditions.empty() && !t.hasExitTime) return false;
  for (const Condition& c : t.conditions) {
    if (c.parameter < 0) return false;
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const bool isInt = controller_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Int;
    // Int parameters are compared as floats against the threshold. If and IfNot read the bool slot
    // instead, which serves triggers too.
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If:
        holds = v.b;
        break;
      case ConditionMode::IfNot:
        holds = !v.b;
        break;
      case ConditionMode::Greater:
        holds = number > c.threshold;
        break;
      case ConditionMode::Less:
        holds = number < c.threshold;
        break;
      case ConditionMode::Equals:
        holds = number == c.threshold;
        break;
      case ConditionMode::NotEqual:
        holds = number != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  // Normalized time keeps growing over loops, so an exit time of 0.75 on a 2 second clip holds
  // from 1.5 seconds onward, not just once per loop.
  return !t.hasExitTime || CurrentStateInfo().normalizedTime >= t.exitTime;
}

// Nothing new starts while a transition is under way. Transitions from any state are tried before
// those of the current state, and within each group the first one in the controller's order wins.
const Animator::Transition* Animator::FindTransition() const {
  if (IsInTransition()) return nullptr;
  for (const Transition& t : transitions_) {
    // Without toSelf, an any-state transition whose conditions stay true would enter its own
    // target again and again.
    if (t.from == -1 && (t.to != state_ || t.toSelf) && Holds(t)) return &t;
  }
  for (const Transition& t : transitions_) {
    if (t.from == state_ && Holds(t)) return &t;
  }
  return nullptr;
}

// Makes `state` current and calls its OnStateEnter handlers. The start time is a fraction of the
// clip: 0.5 on a 2 second clip starts at 1 second.
void Animator::Enter(int state, float normalizedTime, float fade) {
  state_ = state;
  const AnimationClip* clip = ClipOf(state).get();
  time_ = static_cast<double>(normalizedTime * (clip != nullptr ? clip->Length() : 0.0f));
  firstPass_ = true;
  fadeRemaining_ = fade;
  // Each entry gets a new number. Loops that call game code remember it and stop once it has
  // changed, because the state they were working for is then no longer the latest entry.
  ++entries_;
  const AnimatorStateInfo info = Info(state);
  GetEngine().GetJournal().Info("animator", "State entered",
                                {{"object", GetObject().Name()}, {"state", std::string(info.name)}});
  const std::uint64_t entry = entries_;
  auto& own = behaviours_[static_cast<std::size_t>(state)];
  for (std::size_t i = 0; i < own.size() && entries_ == entry; ++i) {
    StateBehaviour* b = own[i].get();
    RunGuarded(GetEngine(), "OnStateEnter", [&] { b->OnStateEnter(*this, info); });
  }
}

// One pass: a requested state goes first, then the default state if none is current, then a
// transition.
void Animator::Advance(float delta) {
  if (!controller_ || controller_->states.empty()) return;
  if (pending_.state >= 0) {
    const Pending p = pending_;
    // Cleared before Enter, so that a Play made in OnStateEnter is kept for the next pass rather
    // than wiped.
    pending_ = {};
    Enter(p.state, p.normalizedTime, p.fade);
  } else if (state_ < 0) {
    Enter(controller_->DefaultStateIndex(), 0.0f, 0.0f);
  } else if (const Transition* t = FindTransition()) {
    for (const Condition& c : t->conditions) {
      if (c.parameter >= 0 &&
          controller_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger) {
        // Only triggers named by the transition taken are used up. This happens before Enter, so
        // an OnStateEnter handler can set the same trigger again.
        values_[static_cast<std::size_t>(c.parameter)].b = false;
      }
    }
    Enter(t->to, 0.0f, t->duration);
  }
  // Time does not move in this case; a new request waits for the next Advance.
  if (pending_.state >= 0 || !IsActiveAndEnabled()) return;  // a behaviour changed it again

  // With delta 0.1, speed 2 and state speed 0.5 the step is 0.1. A zero or negative step leaves
  // time where it is, and the fade below runs on plain delta, untouched by either speed.
  const float step = delta * speed_ * StateSpeed(state_);
  const double before = time_;
  if (step > 0.0f) time_ += static_cast<double>(step);
  if (fadeRemaining_ > 0.0f) fadeRemaining_ = std::max(0.0f, fadeRemaining_ - delta);
  // The first pass after an entry includes its start point, or an event exactly at time 0 would
  // never be sent. Later passes exclude it, so an event on the boundary is not sent twice.
  const bool inclusive = firstPass_;
  firstPass_ = false;

  const std::uint64_t entry = entries_;
  if (const AnimationClip* clip = ClipOf(state_).get()) {
    crossed_.clear();
    clip->CollectCrossed(before, time_, inclusive, crossed_);
    if (!crossed_.empty()) {
      // The events are walked from a local list, so refilling the member buffer during a handler
      // cannot disturb the loop. The clear puts the moved-from vector back into a known state.
      const std::vector<ClipEvent> events = std::move(crossed_);
      crossed_.clear();
      SendClipEvents(GetObject(), events,
                     [&] { return entries_ == entry && pending_.state < 0 && IsActiveAndEnabled(); });
    }
  }
  // An event handler may have asked for another state; the old state's behaviours then get no
  // update.
  if (entries_ != entry || pending_.state >= 0) return;
  auto& own = behaviours_[static_cast<std::size_t>(state_)];
  if (own.empty()) return;
  // Taken after time has moved, so every handler in this pass sees the same, new time. A Play from
  // one handler does not stop the rest.
  const AnimatorStateInfo info = Info(state_);
  for (std::size_t i = 0; i < own.size() && entries_ == entry; ++i) {
    StateBehaviour* b = own[i].get();
    RunGuarded(GetEngine(), "OnStateUpdate", [&] { b->OnStateUpdate(*this, info); });
  }
}

void Animator::OnEnabled() { GetEngine().Facility<AnimatorRunner>().Add(*this); }

void Animator::OnDisabled() { GetEngine().Facility<AnimatorRunner>().Remove(*this); }

}  // namespace engine
