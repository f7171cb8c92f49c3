// Raid::TargetSet: the characters one phase of a cast reaches, in board
// order. A board holds at most six characters, so a set lives inside the
// object and choosing a cast's targets allocates nothing.
#pragma once

#include <cstddef>

#include "sim/combat/character_fwd.h"
#include "sim/values/small_list.h"

namespace Raid {

inline constexpr std::size_t kInlineTargets = 6;

using TargetSet = SmallList<CharacterPtr, kInlineTargets>;

}  // namespace Raid
