#include "core/validation/validation_utils.h"

#include <cstddef>

namespace ValidationUtils {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One part: one to three digits with a value of at most 255. Advances `pos`
// past it.
bool ReadOctet(std::string_view text, std::size_t& pos) {
  std::size_t digits = 0;
  int value = 0;
  while (pos < text.size() && IsDigit(text[pos]) && digits < 3) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  return digits > 0 && value <= 255;
}

}  // namespace

// Written out rather than as a regular expression: the address rule lets
// one final line feed stand after the address (the end anchor of the usual
// regular-expression rule), which std::regex's `$` does not match before.
bool IsValidIPv4(std::optional<std::string_view> text) {
  if (!text || text->empty()) return false;
  std::string_view address = *text;
  if (address.back() == '\n') address.remove_suffix(1);
  std::size_t pos = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (pos >= address.size() || address[pos] != '.') return false;
      ++pos;
    }
    if (!ReadOctet(address, pos)) return false;
  }
  return pos == address.size();
}

}  // namespace ValidationUtils
