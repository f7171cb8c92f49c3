/*
 * Decodes the first code point, maps it with ICU's one-to-one upper case and appends the remaining
 * bytes unchanged, so "ß" stays "ß".
 */
#include "core/text/first_char_to_upper.h"

#include <stdexcept>

#include <unicode/uchar.h>

#include "engine/text/text_utf8.h"

namespace GameUtils {

std::string FirstCharToUpper(std::string_view input) {
  if (input.empty()) throw std::invalid_argument("input cannot be empty (input)");
  std::size_t rest = 0;
  const char32_t first = engine::utf8::Next(input, rest);
  std::string text;
  // The upper-case form can take more bytes than the original.
  text.reserve(input.size() + 2);
  engine::utf8::Append(text, static_cast<char32_t>(u_toupper(static_cast<UChar32>(first))));
  text.append(input.substr(rest));
  return text;
}

}  // namespace GameUtils
