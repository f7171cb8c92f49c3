/*
 * Finds the current speed in a ring of five and returns its neighbour, the modulo leading from
 * last to first.
 */
#include "fight/playback/play_speed.h"

#include <array>

namespace fight {

float NextPlaySpeed(float current) {
  constexpr std::array<float, 5> kCycle = {kBaseSpeed, 2.0f, 3.0f, 5.0f, 10.0f};
  for (std::size_t i = 0; i < kCycle.size(); ++i) {
    if (current == kCycle[i]) return kCycle[(i + 1) % kCycle.size()];
  }
  return 2.0f;
}

}  // namespace fight
