// The engine's random source for presentation (shakes, picks, jitter): seeded,
// and apart from the simulator's own generator, which must match the backend.
#pragma once

#include <cstdint>
#include <random>

#include "engine/core/vector_math.h"

namespace engine {

class EngineRandom {
 public:
  explicit EngineRandom(std::uint32_t seed = 0) : generator_(seed) {}

  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  // In [min, max); min when the range is empty.
  int Int(int min, int max);
  // In [min, max], both ends included.
  float Float(float min, float max);
  // In [0, 1], both ends included.
  float Value() { return Float(0.0f, 1.0f); }
  // A point in the unit disc, uniform over its area.
  Vec2 InDisc();

 private:
  std::uint32_t Next() { return static_cast<std::uint32_t>(generator_()); }

  std::mt19937 generator_;
};

}  // namespace engine
