/*
 * Builds the numeral by taking the largest step that still fits, over and over, until nothing is
 * left.
 */
#include "core/text/roman_numeral.h"

#include <array>
#include <string_view>
#include <utility>

#include "core/log/game_log.h"

namespace GameUtils {

std::string ToRomanNumeral(int number) {
  if (number < 0) {
    GameLog::LogError("Trying to get the roman numeral of a number lesser than zero", true);
    return {};
  }
  // The values must stay in descending order: with 5 ahead of 9, the number 9 would come out as
  // "VIV".
  static constexpr std::array<std::pair<int, std::string_view>, 13> kSteps{{
      {1000, "M"},
      {900, "CM"},
      {500, "D"},
      {400, "CD"},
      {100, "C"},
      {90, "XC"},
      {50, "L"},
      {40, "XL"},
      {10, "X"},
      {9, "IX"},
      {5, "V"},
      {4, "IV"},
      {1, "I"},
  }};
  std::string numeral;
  for (const auto& [value, letters] : kSteps) {
    // 1994 takes M, CM, XC and IV, leaving 994, 94, 4 and 0.
    while (number >= value) {
      numeral += letters;
      number -= value;
    }
  }
  return numeral;
}

}  // namespace GameUtils
