// The simulator's two roundings to int. Every decimal that becomes a stat,
// an amount or a count goes through RoundDecimalToInt; the simulator class
// re-exports both as its static members.
#pragma once

#include <cstdint>

#include "sim/decimal.h"

namespace Raid {

// Rounded to 0 places with ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// then converted. A result outside the int range throws std::overflow_error.
int32_t RoundDecimalToInt(Decimal value);

// Rounded to the nearest integer with ties to even, computed in double. Like
// the runtime's conversion on this hardware, NaN and values outside the int
// range (positive infinity included) give the smallest int.
int32_t RoundFloatToInt(float value);

}  // namespace Raid
