// Hundredths: a whole number of hundredths as the decimal the division
// value / 100 gives, equal in value, scale and sign, written down without
// dividing. Resistance rows and stat-change factors are percentages read
// at every hit.
#pragma once

#include <cstdint>

#include "sim/values/decimal.h"

namespace Raid {

Decimal Hundredths(int64_t value);

}  // namespace Raid
