/*
 * Upper-cases UTF-8 text with ICU's one-to-one mapping, so a letter without a single capital, such
 * as "ß", stays as it is.
 */
#include "core/text/to_upper.h"

#include <unicode/uchar.h>

#include "engine/text/text_utf8.h"

namespace GameUtils {

std::string ToUpper(std::string_view input) {
  std::string text;
  text.reserve(input.size());
  std::size_t at = 0;
  while (at < input.size()) {
    // Next moves `at` past the code point it reads, which is what brings the loop to its end.
    const char32_t c = engine::utf8::Next(input, at);
    engine::utf8::Append(text, static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
  }
  return text;
}

}  // namespace GameUtils
