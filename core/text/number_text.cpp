/*
 * Turns a culture's number text into the game's form. The engine formats the value first, Regroup
 * then swaps group separators for spaces and notes which decimal separator it found, and Millions
 * shortens large values using those notes.
 */
#include "core/text/number_text.h"

#include <algorithm>

#include "engine/text/culture.h"

namespace GameUtils {

namespace {

constexpr double kLargestPlainNumber = 999999.0;
constexpr std::size_t kMillionDigits = 6;

std::string Regroup(std::string text, bool& commaDecimal, bool& dotDecimal) {
  // Both checks must come before the replacing, which would wipe out the separators they look for.
  // German "1.234" has no separator third from the end, so its dot is taken as grouping and gives
  // "1 234".
  commaDecimal = HasDecimalSeparator(text, ',');
  dotDecimal = HasDecimalSeparator(text, '.');
  if (commaDecimal) {
    std::replace(text.begin(), text.end(), '.', ' ');
  } else {
    std::replace(text.begin(), text.end(), ',', ' ');
    if (!dotDecimal) std::replace(text.begin(), text.end(), '.', ' ');
  }
  return text;
}

// The millions form, read from the whole-number digits only: "N2" texts
// carry two decimals that would otherwise be counted as digits of the value.
std::string Millions(const std::string& grouped, bool commaDecimal, bool dotDecimal) {
  std::string digits;
  digits.reserve(grouped.size());
  for (char c : grouped) {
    if (c != ' ') digits.push_back(c);
  }
  // Drops the separator and two decimals: "1234567.89" becomes "1234567", then 7 - 6 = 1 whole
  // digit gives "1.23M".
  if (commaDecimal || dotDecimal) digits.resize(digits.size() - 3);
  // A value such as 999999.5 passes the limit but has only six whole digits, so "999 999.50" is
  // kept.
  if (digits.size() <= kMillionDigits) return grouped;
  const std::size_t whole = digits.size() - kMillionDigits;
  return digits.substr(0, whole) + (commaDecimal ? "," : ".") + digits.substr(whole, 2) + "M";
}

std::string Shape(std::string formatted, bool aboveMillion) {
  bool commaDecimal = false;
  bool dotDecimal = false;
  std::string grouped = Regroup(std::move(formatted), commaDecimal, dotDecimal);
  if (!aboveMillion) return grouped;
  return Millions(grouped, commaDecimal, dotDecimal);
}

}  // namespace

bool HasDecimalSeparator(std::string_view text, char separator) {
  return text.size() >= 3 && text[text.size() - 3] == separator;
}

std::string FormatNumber(std::string_view format, double value) {
  // Negative values never pass the limit and stay grouped in full.
  return Shape(engine::FormatNumber(value, format), value > kLargestPlainNumber);
}

std::string FormatNumber(std::string_view format, std::int64_t value) {
  return Shape(engine::FormatNumber(value, format), value > static_cast<std::int64_t>(kLargestPlainNumber));
}

}  // namespace GameUtils
