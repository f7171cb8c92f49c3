// Capitalising the first letter of a text for titles and labels.
#pragma once

#include <string>
#include <string_view>

namespace GameUtils {

// The first character (a whole UTF-8 code point) in upper case, the rest as
// it is. An empty input is a caller's error: std::invalid_argument
// "input cannot be empty".
std::string FirstCharToUpper(std::string_view input);

}  // namespace GameUtils
