/*
 * Filters byte by byte with fixed ASCII ranges, independent of the locale; each byte of a
 * multi-byte UTF-8 character falls outside them.
 */
#include "core/text/keep_word_characters.h"

namespace GameUtils {

std::string KeepWordCharacters(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter || (c >= '0' && c <= '9') || c == '_') kept.push_back(c);
  }
  return kept;
}

}  // namespace GameUtils
