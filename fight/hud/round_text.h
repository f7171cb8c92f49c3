// The texts of round numbers the fight screen shows: the log's round header
// ("Round 3") and the upper-cased forms of the round banner.
#pragma once

#include <string>
#include <string_view>

namespace fight {

// The translation of the round text id with the number in its "{0}" (or
// after it, when the text has no placeholder).
std::string RoundText(int round);
// Upper case, letter by letter (rich-text tags and digits unchanged).
std::string UpperCase(std::string_view text);

}  // namespace fight
