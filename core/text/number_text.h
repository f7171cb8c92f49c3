// Numbers as the game shows them: grouped with spaces whatever the culture,
// a decimal separator only where the format puts two decimals, and millions
// as "1.23M" (two decimals cut, not rounded).
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace GameUtils {

// True when `text` has at least 3 characters and the third from the end is
// `separator`: the decimal separator of a two-decimal number.
bool HasDecimalSeparator(std::string_view text, char separator);

// `format` is a standard number format ("N0"; "N2" for money and token
// prices) in the current culture. Above 999 999 the text is the value in
// millions, cut to two decimals, followed by "M".
std::string FormatNumber(std::string_view format, double value);
std::string FormatNumber(std::string_view format, std::int64_t value);

template <std::integral T>
requires(!std::same_as<T, std::int64_t> && !std::same_as<T, bool>) std::string
    FormatNumber(std::string_view format, T value) {
  return FormatNumber(format, static_cast<std::int64_t>(value));
}

}  // namespace GameUtils
