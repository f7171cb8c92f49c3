// Colours: `Color` (four 32-bit floats, as the code's colours are) and
// `Color32` (four bytes, as vertex colours are), with the conversions and the
// "#RRGGBB[AA]" form used by rich text and the draw-list dump.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color32;

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBBAA.
  static Color FromRgba(std::uint32_t rgba);
  // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); absent for anything else.
  static std::optional<Color> FromHex(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Each channel clamped to 0..1 and rounded to a byte.
  Color32 ToColor32() const;
  // "#RRGGBBAA".
  std::string ToHex() const;

  // Channel by channel, as tints combine.
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
  // t clamped to 0..1.
  static Color Lerp(Color from, Color to, float t);
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  static constexpr Color32 White() { return {255, 255, 255, 255}; }
  Color ToColor() const;
  friend constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
};

}  // namespace engine
