// Code-point access to UTF-8 text, shared by the localisation table and the
// rich-text parser: both count and reverse glyphs, and a glyph is a code point.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it. A malformed or
// truncated sequence reads as U+FFFD and consumes one byte, so decoding always
// advances and never reads past the end.
char32_t Next(std::string_view text, std::size_t& pos);

// Appends the encoding of `cp`; surrogates and values above U+10FFFF are
// written as U+FFFD.
void Append(std::string& out, char32_t cp);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace engine::utf8
