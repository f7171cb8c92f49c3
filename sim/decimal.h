// Raid::Decimal: the backend runtime's 128-bit decimal, bit for bit.
// A 96-bit unsigned magnitude, a sign and a power-of-ten scale 0..28. Every
// amount, chance and percentage of a match is computed in it, so its rounding
// of inexact results must match the runtime exactly; nothing here goes
// through floating point except the two explicit float/double conversions.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Raid {

class Decimal {
 public:
  constexpr Decimal() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): ints mix freely with decimals
  constexpr Decimal(int32_t value)
      : lo_(value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value)),
        flags_(value < 0 ? kSignMask : 0u) {}
  // NOLINTNEXTLINE(google-explicit-constructor)
  constexpr Decimal(int64_t value)
      : lo_(static_cast<uint32_t>(Magnitude(value))),
        mid_(static_cast<uint32_t>(Magnitude(value) >> 32)),
        flags_(value < 0 ? kSignMask : 0u) {}

  // Raw parts, as the runtime's GetBits lays them out: scale 0..28.
  // Throws std::invalid_argument for a scale above 28.
  static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);

  static const Decimal Zero;
  static const Decimal One;
  static const Decimal MinusOne;
  static const Decimal MaxValue;
  static const Decimal MinValue;

  // Invariant-culture text: optional sign, digits, optional '.' and digits,
  // optional exponent. Throws std::invalid_argument on bad text and
  // std::overflow_error when the value is out of range.
  static Decimal Parse(std::string_view text);
  // Invariant-culture text; the scale's trailing zeros are kept ("1.50").
  std::string ToString() const;

  // The float conversion keeps 7 significant digits (0.1f -> 0.1), the
  // double one 15. NaN and infinities throw std::overflow_error.
  static Decimal FromFloat(float value);
  static Decimal FromDouble(double value);
  double ToDouble() const;
  float ToFloat() const;
  // Truncates toward zero; std::overflow_error outside the int range.
  int32_t ToInt32() const;
  int64_t ToInt64() const;

  // Ties to even.
  static Decimal Round(Decimal value);
  static Decimal Round(Decimal value, int decimals);
  static Decimal Truncate(Decimal value);
  static Decimal Floor(Decimal value);
  static Decimal Ceiling(Decimal value);
  static Decimal Negate(Decimal value);
  static Decimal Abs(Decimal value);

  // Overflow throws std::overflow_error; a zero divisor std::domain_error.
  friend Decimal operator+(Decimal a, Decimal b);
  friend Decimal operator-(Decimal a, Decimal b);
  friend Decimal operator*(Decimal a, Decimal b);
  friend Decimal operator/(Decimal a, Decimal b);
  friend Decimal operator%(Decimal a, Decimal b);
  Decimal operator-() const { return Negate(*this); }
  Decimal operator+() const { return *this; }
  Decimal& operator+=(Decimal o) { return *this = *this + o; }
  Decimal& operator-=(Decimal o) { return *this = *this - o; }
  Decimal& operator*=(Decimal o) { return *this = *this * o; }
  Decimal& operator/=(Decimal o) { return *this = *this / o; }
  Decimal& operator%=(Decimal o) { return *this = *this % o; }

  // By value: 1.0 == 1.00.
  friend bool operator==(Decimal a, Decimal b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(Decimal a, Decimal b) { return Compare(a, b) <=> 0; }
  static int Compare(Decimal a, Decimal b);

  uint32_t Lo() const { return lo_; }
  uint32_t Mid() const { return mid_; }
  uint32_t Hi() const { return hi_; }
  bool IsNegative() const { return (flags_ & kSignMask) != 0; }
  int Scale() const { return static_cast<int>((flags_ & kScaleMask) >> kScaleShift); }
  bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }

 private:
  friend struct DecimalBits;

  struct RawTag {};
  constexpr Decimal(RawTag, uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags)
      : lo_(lo), mid_(mid), hi_(hi), flags_(flags) {}
  static constexpr uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0ULL - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  }

  static constexpr uint32_t kSignMask = 0x80000000u;
  static constexpr uint32_t kScaleMask = 0x00FF0000u;
  static constexpr int kScaleShift = 16;

  uint32_t lo_ = 0;
  uint32_t mid_ = 0;
  uint32_t hi_ = 0;
  uint32_t flags_ = 0;
};

}  // namespace Raid
