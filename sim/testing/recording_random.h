// A DeterministicRandom for tests that records every draw: which operation,
// with which range, in order. Tests use it to check how many numbers a rule
// draws and in which order, since a draw too many or too few desynchronises
// a match from the backend. It draws the same numbers as the generator it
// wraps.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/values/deterministic_random.h"

namespace Raid::Testing {

class RecordingRandom : public DeterministicRandom {
 public:
  struct Draw {
    // Next() records min 0 and max -1; Sample() min and max -2.
    int32_t m_Min = 0;
    int32_t m_Max = 0;
    int32_t m_Result = 0;
    friend bool operator==(const Draw&, const Draw&) = default;
  };

  explicit RecordingRandom(int32_t seed = 1) : DeterministicRandom(seed) {}

  int32_t Next() override {
    const int32_t result = DeterministicRandom::Next();
    m_Draws.push_back({0, -1, result});
    return result;
  }
  int32_t Next(int32_t minValue, int32_t maxValue) override {
    // The ranged draw goes through Sample(); record only the outer call.
    ++m_Depth;
    const int32_t result = DeterministicRandom::Next(minValue, maxValue);
    --m_Depth;
    m_Draws.push_back({minValue, maxValue, result});
    return result;
  }
  double Sample() override {
    const double result = DeterministicRandom::Sample();
    if (m_Depth == 0) m_Draws.push_back({-2, -2, 0});
    return result;
  }

  std::vector<Draw> m_Draws;

 private:
  int m_Depth = 0;
};

}  // namespace Raid::Testing
