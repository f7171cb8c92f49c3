/*
 * Joins, searches and formats text; each helper works on its arguments alone and keeps no state.
 */
#include "content/describe/text_replace.h"

#include <cstdio>

namespace DescriptionText {

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  // The sizes are summed first so that one reservation holds the whole text.
  for (const std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view part : parts) text += part;
  return text;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// substr stops at the end of the text, so a text shorter than the prefix compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

char LastTagCharacter(std::string_view tag) { return tag.size() >= 3 ? tag[tag.size() - 2] : '\0'; }

std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace DescriptionText
