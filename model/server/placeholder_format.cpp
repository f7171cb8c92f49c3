/*
 * Copies the format in one pass and swaps each valid numbered placeholder for its argument;
 * inserted text is not scanned again.
 */
#include "model/server/placeholder_format.h"

#include <cstddef>

namespace Model {

std::string FormatPlaceholders(std::string_view format, const std::vector<std::string>& arguments) {
  std::string out;
  std::size_t at = 0;
  while (at < format.size()) {
    if (format[at] == '{') {
      std::size_t end = at + 1;
      std::size_t index = 0;
      // At most nine digits are read, so the index stays below one billion and cannot overflow.
      while (end < format.size() && format[end] >= '0' && format[end] <= '9' && end - at < 10) {
        index = index * 10 + static_cast<std::size_t>(format[end] - '0');
        ++end;
      }
      // Needs a digit, a closing brace and an existing argument; otherwise the brace is copied as
      // plain text and scanning goes on just after it.
      if (end > at + 1 && end < format.size() && format[end] == '}' && index < arguments.size()) {
        out += arguments[index];
        at = end + 1;
        continue;
      }
    }
    out += format[at++];
  }
  return out;
}

}  // namespace Model
