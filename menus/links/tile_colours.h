// The colours every hover-lit tile of the menus takes: idle, hovered and
// selected.
#pragma once

#include "engine/core/color.h"

namespace menus {

inline constexpr engine::Color kTileIdleColour{97.0f / 255.0f, 99.0f / 255.0f, 115.0f / 255.0f, 1.0f};
inline constexpr engine::Color kTileHoveredColour{1.0f, 1.0f, 1.0f, 0.75f};
inline constexpr engine::Color kTileSelectedColour{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace menus
