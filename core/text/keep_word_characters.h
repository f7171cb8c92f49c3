// Reducing a word to the characters an event name may hold: ASCII letters,
// digits and underscores.
#pragma once

#include <string>
#include <string_view>

namespace GameUtils {

std::string KeepWordCharacters(std::string_view text);

}  // namespace GameUtils
