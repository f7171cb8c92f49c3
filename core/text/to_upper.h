// Upper-casing a whole text for titles (code point by code point, so
// accented letters keep their accents).
#pragma once

#include <string>
#include <string_view>

namespace GameUtils {

std::string ToUpper(std::string_view input);

}  // namespace GameUtils
