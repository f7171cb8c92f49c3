/*
 * Replaces matches from left to right in the given string, or in a copy that is returned.
 */
#include "core/text/replace_all.h"

namespace GameUtils {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty `from` matches at every position, so the loop would never end.
  if (from.empty()) return;
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Skips the inserted text, so replacing "a" with "aa" ends.
    at += to.size();
  }
}

std::string ReplacedAll(std::string text, std::string_view from, std::string_view to) {
  ReplaceAll(text, from, to);
  return text;
}

}  // namespace GameUtils
