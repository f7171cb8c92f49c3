// `AnimState`: the animation states of a battle character, with the state
// (and base clip) each plays and the animator parameter that starts it.
#pragma once

#include <string_view>

namespace fight {

enum class AnimState {
  IDLE = 0,
  ATTACK = 1,
  DIE = 2,
  HEAL = 3,
  RECEIVE_ATTACK = 4,
  VICTORY = 5,
  DEFEAT = 6,
  ENTRANCE = 7,
  ENTRANCE_COLLECTION = 8,
  CHARACTER_UNLOCKED = 9,
  IDLE_TEAM_SELECTION = 10,
  IDLE_COLLECTION = 11,
  RECEIVE_DEBUFF = 12,
};

// The base clip and animator state of a state; empty for IDLE and unknown
// values.
std::string_view GetStateClipName(AnimState state);
// The parameter set to start a state; empty for the menu and entrance
// states and unknown values.
std::string_view GetStateParameterName(AnimState state);
std::string_view AnimStateName(AnimState state);

// Hit reactions: a second one does not restart the first.
inline bool IsHitReaction(AnimState state) {
  return state == AnimState::RECEIVE_ATTACK || state == AnimState::RECEIVE_DEBUFF;
}
// States played by name at once rather than through a parameter.
inline bool IsPlayedByName(AnimState state) {
  return static_cast<int>(state) >= static_cast<int>(AnimState::ENTRANCE) &&
         static_cast<int>(state) <= static_cast<int>(AnimState::IDLE_COLLECTION);
}

}  // namespace fight
