// Small text helpers of the description builders.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/replace_all.h"

namespace DescriptionText {

using GameUtils::ReplaceAll;
using GameUtils::ReplacedAll;
// The parts one after another (a chain of + on a literal trips a false
// overlap warning of the compiler).
std::string Concat(std::initializer_list<std::string_view> parts);
bool Contains(std::string_view text, std::string_view part);
bool StartsWith(std::string_view text, std::string_view prefix);
// The character before the closing bracket of a tag ("[damage2]" gives
// '2'); '\0' for a tag too short to have one.
char LastTagCharacter(std::string_view tag);
// A float as the general number format writes it: up to seven significant
// digits, no trailing zeros ("5", "2.5").
std::string FloatText(float value);

}  // namespace DescriptionText
