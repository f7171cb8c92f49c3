/*
 * Walks the wording once, appending either a whole argument or a single character to the result.
 */
#include "core/text/composite_format.h"

#include <cstddef>

namespace GameUtils {

std::string FormatComposite(std::string_view format, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(format.size());
  std::size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '{') {
      std::size_t end = i + 1;
      std::size_t index = 0;
      // Reads up to three digits: "{12}" gives 1 * 10 + 2 = 12, while "{0001}" stops before its
      // last digit, finds no brace there and stays as written.
      while (end < format.size() && format[end] >= '0' && format[end] <= '9' && end - i <= 3) {
        index = index * 10 + static_cast<std::size_t>(format[end] - '0');
        ++end;
      }
      if (end > i + 1 && end < format.size() && format[end] == '}' && index < arguments.size()) {
        out += arguments[index];
        i = end + 1;
        continue;
      }
    }
    out += format[i];
    ++i;
  }
  return out;
}

}  // namespace GameUtils
