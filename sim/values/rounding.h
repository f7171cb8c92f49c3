// The simulator's two roundings to int, shared by every rule that turns an
// amount into a whole number.
#pragma once

#include <cstdint>

#include "sim/values/decimal.h"

namespace Raid {

// Rounded to 0 places with ties to even, then converted; std::overflow_error
// outside the int range.
int32_t RoundDecimalToInt(Decimal value);

// Rounded to the nearest integer with ties to even in double precision, then
// converted as the backend's int cast does on x86-64: NaN, both infinities
// and anything outside the int range give the smallest int.
int32_t RoundFloatToInt(float value);

}  // namespace Raid
