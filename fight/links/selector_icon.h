// `SelectorIcon`: the icon a character's target selector shows over its
// base ring (a random target, a cross, a group, the neighbours), a value
// the cards, the scene and the targeting effects pass to each other.
#pragma once

#include <cstdint>

namespace fight {

enum class SelectorIcon : std::int32_t { NONE = 0, RANDOM = 1, X = 2, AOE = 3, ADJACENT = 4 };

}  // namespace fight
