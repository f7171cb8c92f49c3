// The direction of one stat in a description template key: whether a stat
// change raises, lowers or leaves the stat. Skill and mastery templates key
// their stat changes by it.
#pragma once

#include <cstdint>

enum class StatChangeDirection : int32_t { NONE = 0, UP = 1, DOWN = 2 };
