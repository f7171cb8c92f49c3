#include "sim/values/rounding.h"

#include <cmath>

namespace Raid {

namespace {

// m / divisor rounded half to even. A constant divisor becomes a multiply.
template <uint64_t Divisor>
uint64_t DivideToEven(uint64_t m) {
  const uint64_t q = m / Divisor;
  const uint64_t rem = m - q * Divisor;
  constexpr uint64_t kHalf = Divisor / 2;
  return rem > kHalf || (rem == kHalf && (q & 1) != 0) ? q + 1 : q;
}

// The mantissa rounded to 0 places; false for a scale this does not handle.
bool RoundMantissa(uint64_t m, int scale, uint64_t& rounded) {
  switch (scale) {
    case 0:
      rounded = m;
      return true;
    case 1:
      rounded = DivideToEven<10>(m);
      return true;
    case 2:
      rounded = DivideToEven<100>(m);
      return true;
    case 3:
      rounded = DivideToEven<1000>(m);
      return true;
    case 4:
      rounded = DivideToEven<10000>(m);
      return true;
    case 5:
      rounded = DivideToEven<100000>(m);
      return true;
    case 6:
      rounded = DivideToEven<1000000>(m);
      return true;
    default:
      return false;
  }
}

}  // namespace

int32_t RoundDecimalToInt(Decimal value) {
  // Every hit and heal rounds an amount of a few places that fits in 64
  // bits: that is done here, anything else by the decimal's own rounding.
  uint64_t rounded = 0;
  if (value.Hi() == 0 &&
      RoundMantissa((static_cast<uint64_t>(value.Mid()) << 32) | value.Lo(), value.Scale(), rounded)) {
    if (!value.IsNegative()) {
      if (rounded <= 0x7FFFFFFFu) return static_cast<int32_t>(rounded);
    } else if (rounded <= 0x80000000u) {
      return static_cast<int32_t>(0u - static_cast<uint32_t>(rounded));
    }
  }
  return Decimal::Round(value).ToInt32();
}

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
