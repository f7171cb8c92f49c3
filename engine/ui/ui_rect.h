// What the UI needs of rectangles and colours beyond the engine's maths
// types: edges, intersections, the "#RRGGBBAA" form and colours from rich
// text's RGBA numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/bounds.h"
#include "engine/core/color.h"

namespace engine {

inline float XMax(const Rect& r) { return r.x + r.width; }
inline float YMax(const Rect& r) { return r.y + r.height; }

inline Rect RectFromEdges(float xMin, float yMin, float xMax, float yMax) {
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// The common part; zero-sized where they do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::max(x0, std::min(XMax(a), XMax(b)));
  const float y1 = std::max(y0, std::min(YMax(a), YMax(b)));
  return RectFromEdges(x0, y0, x1, y1);
}

inline constexpr Color32 kWhite32{255, 255, 255, 255};

// From 0xRRGGBBAA.
inline Color ColorFromRgba(std::uint32_t rgba) {
  return Color32{static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                 static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)}
      .ToColor();
}

// "#RRGGBBAA".
inline std::string ColorHex(Color color) {
  const Color32 c = Color32::From(color);
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return buffer;
}

}  // namespace engine
