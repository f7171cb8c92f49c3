// The pointer buttons (the mouse's three; touches press as Left).
#pragma once

#include <cstdint>

namespace engine {

enum class PointerButton : std::uint8_t { Left, Right, Middle };

}  // namespace engine
