/*
 * Formats floats with std::to_chars, which ignores the locale, so the decimal separator is always
 * a point.
 */
#include "fight/scene/float_text.h"

#include <array>
#include <charconv>

namespace fight {

std::string ShortFloatText(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  // Only the characters up to `end` are text; to_chars writes no terminator.
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}

std::string TwoDecimalsText(float value) {
  std::array<char, 32> buffer{};
  const double rounded = static_cast<double>(value);
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed, 2);
  // Very large values, such as 1e30, need more than 32 characters in fixed form and become "?".
  std::string text = error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
  // No negative zero.
  return text == "-0.00" ? "0.00" : text;
}

}  // namespace fight
