#include "engine/core/engine_random.h"

#include <cmath>
#include <numbers>

namespace engine {

int EngineRandom::Int(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely; the library's distributions
  // differ between standard libraries, this does not.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % range);
  std::uint64_t draw = Next();
  while (draw >= limit) draw = Next();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % range));
}

float EngineRandom::Float(float min, float max) {
  const double unit = static_cast<double>(Next()) / 4294967295.0;
  const float value =
      static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit);
  // Rounding to float must not step past either end.
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  return value < lo ? lo : (value > hi ? hi : value);
}

Vec2 EngineRandom::InDisc() {
  const double radius = std::sqrt(static_cast<double>(Next()) / 4294967295.0);
  const double angle = static_cast<double>(Next()) / 4294967296.0 * 2.0 * std::numbers::pi;
  return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

}  // namespace engine
