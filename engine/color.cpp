/*
 * Converts colours between float channels, bytes, packed 32-bit values and hex text. Parsing
 * builds a packed value and unpacks it through the byte form, while writing goes from floats to
 * bytes to text, so hex output has byte precision.
 */
#include "engine/color.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
  // Clamping comes first because a value outside 0..255 would not fit the byte. A channel of 0.5
  // gives 127.5, which rounds to 128.
  const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::FromRgba(std::uint32_t rgba) {
  // Red sits in the top byte; each cast keeps just the low eight bits of the shifted value.
  return Color32{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
      static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)}
      .ToColor();
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  // Six digits carry no alpha, so an opaque one is appended: "FF8000" becomes 0xFF8000FF.
  if (text.size() == 6) value = (value << 8) | 0xFFu;
  return FromRgba(value);
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

std::string Color::ToHex() const {
  const Color32 c = ToColor32();
  // Room for '#', eight digits and the terminating null.
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buffer;
}

Color Color::Lerp(Color from, Color to, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
      from.a + (to.a - from.a) * t};
}

Color Color32::ToColor() const {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
      static_cast<float>(a) / 255.0f};
}

}  // namespace engine
