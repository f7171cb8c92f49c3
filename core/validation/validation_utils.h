// `ValidationUtils`: checks of texts that come from outside the game.
#pragma once

#include <optional>
#include <string_view>

namespace ValidationUtils {

// Four decimal numbers 0-255 of one to three digits (leading zeros allowed)
// joined by single dots, nothing before or after them except one final line
// feed. None and "" give false.
bool IsValidIPv4(std::optional<std::string_view> text);

}  // namespace ValidationUtils
