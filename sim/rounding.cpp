#include "sim/rounding.h"

#include <cmath>
#include <limits>

namespace Raid {

int32_t RoundDecimalToInt(Decimal value) { return Decimal::Round(value).ToInt32(); }

int32_t RoundFloatToInt(float value) {
  // std::nearbyint honours the current rounding mode, which the simulator
  // never changes from round-to-nearest-even; rint-style rounding keeps it
  // independent of any library "round half away" helper.
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(rounded);
}

}  // namespace Raid
