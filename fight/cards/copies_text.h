// The copies a skill card holds as the menus write them: against the copies
// the next level needs ("3/10"), or, without a next level, as a surplus
// ("+1,250 Copies", grouped as the fixed culture groups thousands), and the
// bar's fill and tint that go with them.
#pragma once

#include <string>

#include "engine/core/color.h"

namespace fight {

inline constexpr engine::Color kCopiesBarColor{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kUpgradeableBarColor{218.0f / 255.0f, 1.0f, 74.0f / 255.0f, 1.0f};

std::string CopiesAgainstNeededText(int copies, int needed);
std::string SurplusCopiesText(int copies);
// Held over needed; full when nothing is needed (0 or fewer copies).
float CopiesFill(int copies, int needed);

}  // namespace fight
