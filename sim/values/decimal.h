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
      : low_(value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value)),
        flags_(value < 0 ? kSignMask : 0u) {}
  // NOLINTNEXTLINE(google-explicit-constructor)
  constexpr Decimal(int64_t value) : low_(Magnitude(value)), flags_(value < 0 ? kSignMask : 0u) {}

  // Raw parts, as the runtime's GetBits lays them out: scale 0..28.
  // Throws std::invalid_argument for a scale above 28.
  static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);

  static const Decimal Zero;
  static const Decimal One;
  static const Decimal MinusOne;
  static const Decimal MaxValue;
  static const Decimal MinValue;

  // Invariant-culture text as the runtime's Parse takes it: white space, a
  // leading or trailing sign, digits with ',' group separators, optional '.'
  // and digits; an exponent ("1e5") is bad text. Throws
  // std::invalid_argument on bad text and std::overflow_error when the
  // value is out of range.
  static Decimal Parse(std::string_view text);
  // The same with an optional exponent, the way JSON numbers are read into
  // decimals: "2.5e-3" is 0.0025 (scale 4), exactly, from the digits.
  static Decimal ParseWithExponent(std::string_view text);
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
  // The common shapes (same scale and 64-bit mantissas for + and -, 32-bit
  // mantissas for *) are done inline; everything else out of line.
  friend Decimal operator+(Decimal a, Decimal b) { return AddSub(a, b, 0); }
  friend Decimal operator-(Decimal a, Decimal b) { return AddSub(a, b, kSignMask); }
  friend Decimal operator*(Decimal a, Decimal b) {
    const uint32_t scale = ((a.flags_ & kScaleMask) + (b.flags_ & kScaleMask)) >> kScaleShift;
    if ((((a.low_ | b.low_) >> 32) | a.hi_ | b.hi_) == 0 && scale <= 28) {
      return Decimal(RawTag{}, a.low_ * b.low_, 0, ((a.flags_ ^ b.flags_) & kSignMask) | (scale << kScaleShift));
    }
    return MultiplySlow(a, b);
  }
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

  uint32_t Lo() const { return static_cast<uint32_t>(low_); }
  uint32_t Mid() const { return static_cast<uint32_t>(low_ >> 32); }
  uint32_t Hi() const { return hi_; }
  bool IsNegative() const { return (flags_ & kSignMask) != 0; }
  int Scale() const { return static_cast<int>((flags_ & kScaleMask) >> kScaleShift); }
  bool IsZero() const { return low_ == 0 && hi_ == 0; }

 private:
  friend struct DecimalBits;

  struct RawTag {};
  constexpr Decimal(RawTag, uint32_t lo, uint32_t mid, uint32_t hi, uint32_t flags)
      : low_((static_cast<uint64_t>(mid) << 32) | lo), hi_(hi), flags_(flags) {}
  constexpr Decimal(RawTag, uint64_t low, uint32_t hi, uint32_t flags) : low_(low), hi_(hi), flags_(flags) {}
  __extension__ typedef unsigned __int128 Wide;
  static constexpr uint32_t kPow10U32[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
  static Decimal ParseText(std::string_view text, bool allowExponent);
  static Decimal AddSubSlow(Decimal a, Decimal b, bool subtract);
  // An exact sum of more than 96 bits at `scale`, rounded to fit.
  static Decimal RoundSum(Wide sum, uint32_t sign, uint32_t scale);
  static Decimal MultiplySlow(Decimal a, Decimal b);
  // negateB: kSignMask to subtract, 0 to add.
  static Decimal AddSub(Decimal a, Decimal b, uint32_t negateB) {
    if (((a.flags_ ^ b.flags_) & kScaleMask) == 0 && (a.hi_ | b.hi_) == 0) {
      const uint64_t ma = a.low_;
      const uint64_t mb = b.low_;
      const uint32_t signB = (b.flags_ ^ negateB) & kSignMask;
      uint64_t r;
      uint32_t hi = 0;
      uint32_t flags = a.flags_;
      if ((a.flags_ & kSignMask) == signB) {
        r = ma + mb;
        hi = r < ma ? 1u : 0u;
      } else if (ma >= mb) {
        r = ma - mb;  // an exact zero keeps the first operand's sign
      } else {
        r = mb - ma;
        flags = (a.flags_ & kScaleMask) | signB;
      }
      return Decimal(RawTag{}, r, hi, flags);
    }
    if (((a.flags_ ^ b.flags_) & kScaleMask) == 0) return SameScaleWide(a, b, negateB);
    Decimal r;
    if ((a.hi_ | b.hi_) == 0 ? AlignedAddSub<uint64_t>(a, b, negateB, r) : AlignedAddSub<Wide>(a, b, negateB, r)) {
      return r;
    }
    return AddSubSlow(a, b, negateB != 0);
  }
  // Equal scales, a mantissa above 64 bits: no alignment.
  static Decimal SameScaleWide(Decimal a, Decimal b, uint32_t negateB) {
    const Wide ma = (static_cast<Wide>(a.hi_) << 64) | a.low_;
    const Wide mb = (static_cast<Wide>(b.hi_) << 64) | b.low_;
    const uint32_t signB = (b.flags_ ^ negateB) & kSignMask;
    const uint32_t scale = a.flags_ & kScaleMask;
    Wide r;
    uint32_t sign = a.flags_ & kSignMask;
    if (sign == signB) {
      r = ma + mb;
    } else if (ma >= mb) {
      r = ma - mb;  // an exact zero keeps the first operand's sign
    } else {
      r = mb - ma;
      sign = signB;
    }
    if ((r >> 96) != 0) return RoundSum(r, sign, scale >> kScaleShift);
    return Decimal(RawTag{}, static_cast<uint64_t>(r), static_cast<uint32_t>(r >> 64), sign | scale);
  }
  // Scales up to 9 apart: the smaller-scale operand (the first on equal
  // scales) is aligned to the other in 128 bits. False when the shift is
  // larger.
  template <class M>
  static bool AlignedAddSub(Decimal a, Decimal b, uint32_t negateB, Decimal& out) {
    const uint32_t sa = (a.flags_ & kScaleMask) >> kScaleShift;
    const uint32_t sb = (b.flags_ & kScaleMask) >> kScaleShift;
    const bool aFirst = sa <= sb;
    const uint32_t shift = aFirst ? sb - sa : sa - sb;
    if (shift > 9) return false;
    const M ma = MantissaAs<M>(a);
    const M mb = MantissaAs<M>(b);
    const M mp = aFirst ? ma : mb;
    const M ms = aFirst ? mb : ma;
    // A zero of smaller scale gives the other operand as it is.
    if (mp == 0 && shift != 0) return false;
    const uint32_t signA = a.flags_ & kSignMask;
    const uint32_t signB = (b.flags_ ^ negateB) & kSignMask;
    const uint32_t signP = aFirst ? signA : signB;
    const uint32_t signS = aFirst ? signB : signA;
    const Wide aligned = static_cast<Wide>(mp) * kPow10U32[shift];
    Wide r;
    uint32_t sign = signP;
    if (signP == signS) {
      r = aligned + ms;
    } else if (aligned >= ms) {
      r = aligned - ms;
    } else {
      r = ms - aligned;
      sign = signS;
    }
    const uint32_t scale = aFirst ? sb : sa;
    if ((r >> 96) != 0) {
      out = RoundSum(r, sign, scale);
      return true;
    }
    out = Decimal(RawTag{}, static_cast<uint64_t>(r), static_cast<uint32_t>(r >> 64), sign | (scale << kScaleShift));
    return true;
  }
  template <class M>
  static M MantissaAs(Decimal d) {
    if constexpr (sizeof(M) == 8) {
      return d.low_;
    } else {
      return (static_cast<Wide>(d.hi_) << 64) | d.low_;
    }
  }
  static constexpr uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0ULL - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  }

  static constexpr uint32_t kSignMask = 0x80000000u;
  static constexpr uint32_t kScaleMask = 0x00FF0000u;
  static constexpr int kScaleShift = 16;

  // The magnitude's low 64 bits (the runtime's lo and mid words, in that
  // order in memory) and its high word.
  uint64_t low_ = 0;
  uint32_t hi_ = 0;
  uint32_t flags_ = 0;
};

}  // namespace Raid
