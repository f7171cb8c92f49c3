// `ButtonVisualState`: the looks a button can be put in. The
// non-interactable look is what DEFAULT shows while the button cannot be
// used.
#pragma once

#include <cstdint>

namespace ui {

enum class ButtonVisualState : std::int32_t { DEFAULT = 0, CLICKED = 1, HOVERED = 2 };

}  // namespace ui
