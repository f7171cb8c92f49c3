// Replacing every occurrence of a piece of text, the one helper the
// translations, the descriptions and the player's texts share.
#pragma once

#include <string>
#include <string_view>

namespace GameUtils {

// Every occurrence of `from` replaced by `to`, left to right; the
// replacement is not searched again. An empty `from` changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
std::string ReplacedAll(std::string text, std::string_view from, std::string_view to);

}  // namespace GameUtils
