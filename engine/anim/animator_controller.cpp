/*
 * Looks up states and parameters by name and maps a controller's base clips to a character's own.
 * Lookups scan in list order, so the first of several equal names wins. The override table is
 * filled once, from the states present at construction; setting an override changes an entry but
 * never adds one.
 */
#include "engine/anim/animator_controller.h"

namespace engine {

int AnimatorController::StateIndex(std::string_view state) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == state) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::ParameterIndex(std::string_view parameter) const {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == parameter) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::DefaultStateIndex() const {
  if (states.empty()) return -1;
  // A default name that matches no state falls back to the first state, so -1 means the controller
  // has no states.
  const int named = defaultState.empty() ? -1 : StateIndex(defaultState);
  return named >= 0 ? named : 0;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {
  if (!base_) return;
  for (const AnimatorState& s : base_->states) {
    if (!s.clip) continue;
    bool seen = false;
    // Compared by clip object, not name: two states sharing a clip get one entry, so one override
    // serves both.
    for (const Entry& e : entries_) seen = seen || e.original == s.clip;
    if (!seen) entries_.push_back(Entry{s.clip, nullptr});
  }
}

bool AnimatorOverrideController::Set(std::string_view originalName, ClipRef clip) {
  for (Entry& e : entries_) {
    if (e.original->Name() == originalName) {
      // A null `clip` clears the override, and lookups return the base clip again.
      e.override = std::move(clip);
      return true;
    }
  }
  return false;
}

ClipRef AnimatorOverrideController::ClipFor(std::string_view originalName) const {
  for (const Entry& e : entries_) {
    if (e.original->Name() == originalName) return e.override ? e.override : e.original;
  }
  return nullptr;
}

ClipRef AnimatorOverrideController::Resolve(const ClipRef& original) const {
  for (const Entry& e : entries_) {
    if (e.original == original) return e.override ? e.override : e.original;
  }
  // A clip outside the table, null included, comes back unchanged.
  return original;
}

}  // namespace engine
