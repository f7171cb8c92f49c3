#include "sim/values/rounding.h"

#include <cmath>

namespace Raid {

int32_t RoundDecimalToInt(Decimal value) { return Decimal::Round(value).ToInt32(); }

int32_t RoundFloatToInt(float value) {
  // nearbyint rounds ties to even in the default rounding mode.
  const double rounded = std::nearbyint(static_cast<double>(value));
  // The processor's truncating conversion yields 0x80000000 for NaN, for
  // +/-infinity and for every value out of range (so positive infinity gives
  // the smallest int); a C++ cast would be undefined there.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

}  // namespace Raid
