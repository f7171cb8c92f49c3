// Roman numerals for ranks and tiers ("IV", "MCMXCIV").
#pragma once

#include <string>

namespace GameUtils {

// Built greedily from M 1000 down to I 1 (with the subtractive pairs CM, CD,
// XC, XL, IX, IV). 0 gives the empty text; a negative number logs an error
// and gives the empty text.
std::string ToRomanNumeral(int number);

}  // namespace GameUtils
