#include "engine/color.h"

#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;  // also not-a-number
  if (v >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}
}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color Color32::ToColor() const {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
      static_cast<float>(a) / 255.0f};
}

}  // namespace engine
