#include "ui/toolkit/progress/bar_numbers.h"

#include <cmath>
#include <cstdint>

#include "engine/text/culture.h"

namespace ui::bars {

namespace {

// Whole numbers outside the 64-bit range cannot come from a bar's value;
// clamp rather than convert out of range.
std::int64_t ToWhole(double whole) {
  if (!std::isfinite(whole)) return 0;
  if (whole >= 9.2e18) return INT64_MAX;
  if (whole <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(whole);
}

}  // namespace

float FiniteOr0(float fraction) { return std::isfinite(fraction) ? fraction : 0.0f; }

float Fraction(float value, float max) { return max == 0.0f ? 0.0f : FiniteOr0(value / max); }

std::string Truncated(float value) { return std::to_string(ToWhole(std::trunc(static_cast<double>(value)))); }

std::string RoundedHalfEven(float value) { return std::to_string(ToWhole(std::nearbyint(static_cast<double>(value)))); }

std::string General(float value) { return engine::FormatNumber(value, "G"); }

}  // namespace ui::bars
