// Number helpers shared by the bars: fill fractions that never hand NaN or
// infinity to an image, and the whole-number and general texts of values.
#pragma once

#include <string>

namespace ui::bars {

// `fraction` when it is a finite number, else 0.
float FiniteOr0(float fraction);
// value / max, 0 when max is 0 or the result is not finite.
float Fraction(float value, float max);
// The value truncated toward zero, as a whole number ("37", "-2").
std::string Truncated(float value);
// The value rounded to the nearest whole number, halves to even.
std::string RoundedHalfEven(float value);
// The general number format of the current culture (no group separators).
std::string General(float value);

}  // namespace ui::bars
