/*
 * Builds the round text from its translation and upper-cases UTF-8 text one code point at a time.
 */
#include "fight/hud/round_text.h"

#include <unicode/uchar.h>

#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "engine/text/text_utf8.h"

namespace fight {

std::string RoundText(int round) {
  const std::string format = GameUtils::GetTranslationOrTerm("GAMEPLAY/TID_ROUND_LOG");
  const std::string number = std::to_string(round);
  // Formatting would lose the number in a text without the placeholder, so "Round" and 3 are
  // joined to "Round 3" here.
  if (format.find("{0}") == std::string::npos) return format + ' ' + number;
  return GameUtils::FormatComposite(format, {number});
}

std::string UpperCase(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    // `Next` moves `at` past the character it reads, which is what ends the loop.
    const char32_t c = engine::utf8::Next(text, at);
    engine::utf8::Append(upper, static_cast<char32_t>(u_toupper(static_cast<UChar32>(c))));
  }
  return upper;
}

}  // namespace fight
