#include "sim/records/hundredths.h"

namespace Raid {

Decimal Hundredths(int64_t value) {
  // Zero keeps whatever scale the division gives it.
  if (value == 0) return Decimal(value) / Decimal(100);
  const bool negative = value < 0;
  uint64_t magnitude = negative ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // An exact quotient keeps no trailing zeros beyond the operands' own
  // scale, which is 0 here.
  int scale = 2;
  while (scale > 0 && magnitude % 10 == 0) {
    magnitude /= 10;
    --scale;
  }
  return Decimal::FromParts(static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32), 0, negative,
                            scale);
}

}  // namespace Raid
