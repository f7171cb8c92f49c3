/*
 * Turns the tutorial's enumeration values into text by using each value as an index into a fixed
 * table. The three name functions share NameAt, which also covers values outside the table.
 * StepNumber stands apart and only formats a number.
 */
#include "fight/tutorials/tutorial_names.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace tutorial_names {

namespace {

// A value outside the table still gives a readable name: with seven actions, 7 becomes "UNKNOWN_7"
// and -1 becomes "UNKNOWN_-1". The sign is tested first, because a negative index cast to an
// unsigned type would turn into a huge one.
template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& names, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return "UNKNOWN_" + std::to_string(index);
  return std::string(names[static_cast<std::size_t>(index)]);
}

// The position is the enumeration's value, so 5 gives "MESSAGE"; a name put in the middle would
// shift all those after it.
constexpr std::array<std::string_view, 7> kActions = {"PLAY_SKILL",  "READY",   "SWAP_SKILLS",     "REMOVE_SKILL",
                                                      "CLICK_SKILL", "MESSAGE", "CLICK_PREDICTION"};
constexpr std::array<std::string_view, 11> kInterruptions = {"FIRST_KILL",
                                                             "FIRST_DEATH",
                                                             "ROUND_6",
                                                             "SUDDEN_DEATH",
                                                             "VICTORY",
                                                             "FIRST_INSTANT_PREPARED",
                                                             "FIRST_ITEM_OFFER",
                                                             "FIRST_VULNERABLE_ATTACK",
                                                             "FIRST_VINES_TRAP_PLAYED",
                                                             "DEFEAT",
                                                             "FIRST_ULTIMATE_DRAWN"};
constexpr std::array<std::string_view, 13> kHighlights = {
    "NONE",           "READY",      "TIMELINE",    "MANA",          "KILL_COUNT",
    "CENTER_MESSAGE", "ENEMY_TEAM", "SKILL",       "PRIORITY_COIN", "VULNERABLE_EXPLANATION",
    "CARD_PLAYED",    "PREDICTION", "ULTIMATE_HUD"};

}  // namespace

std::string ActionTypeName(TutorialData::RoundActions::ActionType kind) {
  return NameAt(kActions, static_cast<int>(kind));
}

std::string InterruptionName(TutorialData::TutorialConfig::InterruptionType kind) {
  return NameAt(kInterruptions, static_cast<int>(kind));
}

std::string HighlightName(TutorialData::RoundActions::HelpData::HighlightType kind) {
  return NameAt(kHighlights, static_cast<int>(kind));
}

// 5 gives "05" and 123 stays "123"; the longest 32-bit value, eleven characters with its sign,
// fits the buffer.
std::string StepNumber(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace tutorial_names
