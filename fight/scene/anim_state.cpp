/*
 * Maps each animation state to its log name, base clip and animator parameter through one constant
 * table. The three getters share one bounds-checked lookup and return views of string literals,
 * which stay valid for the whole run.
 */
#include "fight/scene/anim_state.h"

#include <array>

namespace fight {

namespace {

struct StateNames {
  std::string_view name;
  std::string_view clip;
  std::string_view parameter;
};

// Indexed by the enum's number, so rows must keep the order of AnimState: RECEIVE_DEBUFF is 12 and
// reads the last row, which shares its clip and parameter with RECEIVE_ATTACK.
constexpr std::array<StateNames, 13> kStates = {{
    {"IDLE", "", "Idle"},
    {"ATTACK", "attack_0", "Attack"},
    {"DIE", "death_0", "Die"},
    {"HEAL", "heal_0", "Heal"},
    {"RECEIVE_ATTACK", "receive_attack", "ReceiveAttack"},
    {"VICTORY", "victory_0", "Victory"},
    {"DEFEAT", "defeat_0", "Defeat"},
    {"ENTRANCE", "entrance_0", ""},
    {"ENTRANCE_COLLECTION", "idle_collection", ""},
    {"CHARACTER_UNLOCKED", "character_unlocked", ""},
    {"IDLE_TEAM_SELECTION", "idle_team_selection", ""},
    {"IDLE_COLLECTION", "idle_collection_loop", ""},
    {"RECEIVE_DEBUFF", "receive_attack", "ReceiveAttack"},
}};

const StateNames* Find(AnimState state) {
  // A negative value becomes a huge index here and fails the same bounds check.
  const auto index = static_cast<std::size_t>(state);
  return index < kStates.size() ? &kStates[index] : nullptr;
}

}  // namespace

std::string_view GetStateClipName(AnimState state) {
  const StateNames* names = Find(state);
  return names != nullptr ? names->clip : std::string_view();
}

std::string_view GetStateParameterName(AnimState state) {
  const StateNames* names = Find(state);
  return names != nullptr ? names->parameter : std::string_view();
}

std::string_view AnimStateName(AnimState state) {
  const StateNames* names = Find(state);
  return names != nullptr ? names->name : std::string_view("UNKNOWN");
}

}  // namespace fight
