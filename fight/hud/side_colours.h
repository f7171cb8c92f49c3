// The palette colours of the two sides of a fight (the local player's and
// the opponent's) and of a palette id, as interface colours.
#pragma once

#include "content/defs/tolk_color_id.h"
#include "engine/core/color.h"

namespace fight {

// The palette's colour of `id`; opaque white when the palette lacks it.
engine::Color PaletteColour(TolkColorId id);
// ALLY_COLOR for the local player's side, ENEMY_COLOR for the other.
engine::Color SideColour(bool localSide);

}  // namespace fight
