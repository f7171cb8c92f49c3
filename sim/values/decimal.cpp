// Raid::Decimal arithmetic. Every operation computes the exact result in
// wide integers and then rounds it half to even to the largest scale (at most
// 28) whose magnitude fits in 96 bits, the way the backend runtime does. The
// places where the runtime's result is not simply "the exact value, rounded"
// (the sign and scale of zero results, division dropping trailing zeros,
// parse rounding of long inputs) are reproduced on purpose and marked.
#include "sim/values/decimal.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace Raid {

__extension__ typedef unsigned __int128 u128;

namespace {

constexpr u128 kMaxMantissa = (static_cast<u128>(1) << 96) - 1;
constexpr int kMaxScale = 28;

constexpr uint64_t kPow10U64[20] = {1ULL,
                                    10ULL,
                                    100ULL,
                                    1000ULL,
                                    10000ULL,
                                    100000ULL,
                                    1000000ULL,
                                    10000000ULL,
                                    100000000ULL,
                                    1000000000ULL,
                                    10000000000ULL,
                                    100000000000ULL,
                                    1000000000000ULL,
                                    10000000000000ULL,
                                    100000000000000ULL,
                                    1000000000000000ULL,
                                    10000000000000000ULL,
                                    100000000000000000ULL,
                                    1000000000000000000ULL,
                                    10000000000000000000ULL};

constexpr u128 Pow10(int n) {
  return n <= 19 ? static_cast<u128>(kPow10U64[n]) : static_cast<u128>(kPow10U64[n - 19]) * kPow10U64[19];
}

// 10^0 .. 10^38, every power of ten within 128 bits.
struct WidePowersOfTen {
  u128 value[39];
  constexpr WidePowersOfTen() : value() {
    value[0] = 1;
    for (int n = 1; n <= 38; ++n) value[n] = value[n - 1] * 10;
  }
};
constexpr WidePowersOfTen kPow10U128;

// Exact division by 10^n without a division: v is a multiple of 10^n when
// its low n bits are zero and (v >> n) * inverse(5^n) mod 2^128, which then
// is the quotient, is at most (2^128 - 1) / 5^n.
struct FivePowerInverses {
  u128 inverse[39];
  u128 limit[39];
  constexpr FivePowerInverses() : inverse(), limit() {
    u128 power = 1;
    for (int n = 0; n <= 38; ++n, power *= 5) {
      u128 x = power;  // correct to 3 bits; each step doubles that
      for (int i = 0; i < 6; ++i) x *= 2 - power * x;
      inverse[n] = x;
      limit[n] = ~static_cast<u128>(0) / power;
    }
  }
};
constexpr FivePowerInverses kFivePowerInverses;

// n may pass the tables: a quotient carried one digit past 38 places asks
// with n = 39, and only 0 among values of 128 bits is a multiple of 10^39.
inline bool DivideExactlyByPow10(u128 v, int n, u128* quotient) {
  if (n > 38) {
    *quotient = 0;
    return v == 0;
  }
  if ((v & ((static_cast<u128>(1) << n) - 1)) != 0) return false;
  const u128 q = (v >> n) * kFivePowerInverses.inverse[n];
  if (q > kFivePowerInverses.limit[n]) return false;
  *quotient = q;
  return true;
}

// floor(bits * log10(2)): the most decimal digits below 2^bits. Exact for
// bits below 200.
constexpr int DigitsBelowBits(int bits) { return (bits * 1233) >> 12; }

// The double powers of ten the runtime's float and double conversions scale
// by (each the double nearest the power).
constexpr double kDoublePow10[29] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                     1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                     1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// kFitLimit[n]: the largest mantissa that can be multiplied by 10^n and stay
// within 96 bits.
struct FitLimits {
  u128 value[29];
  constexpr FitLimits() : value() {
    for (int n = 0; n <= 28; ++n) value[n] = kMaxMantissa / Pow10(n);
  }
};
constexpr FitLimits kFitLimit;

inline int BitLength(u128 v) {
  const uint64_t hi = static_cast<uint64_t>(v >> 64);
  if (hi != 0) return 128 - std::countl_zero(hi);
  return 64 - std::countl_zero(static_cast<uint64_t>(v));
}

// (hi:lo) / d for hi < d, the remainder in *rem.
inline uint64_t Div128By64(uint64_t hi, uint64_t lo, uint64_t d, uint64_t* rem) {
#if defined(__x86_64__) && !defined(SKARNHOLD_PORTABLE_DECIMAL)
  uint64_t q;
  uint64_t r;
  __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d) : "cc");
  *rem = r;
  return q;
#else
  const u128 n = (static_cast<u128>(hi) << 64) | lo;
  *rem = static_cast<uint64_t>(n % d);
  return static_cast<uint64_t>(n / d);
#endif
}

// Any 128-bit value by a 64-bit divisor.
inline u128 DivRem128(u128 n, uint64_t d, uint64_t* rem) {
  const uint64_t hi = static_cast<uint64_t>(n >> 64);
  const uint64_t lo = static_cast<uint64_t>(n);
  if (hi == 0) {
    *rem = lo % d;
    return lo / d;
  }
  const uint64_t qhi = hi / d;
  const uint64_t qlo = Div128By64(hi % d, lo, d, rem);
  return (static_cast<u128>(qhi) << 64) | qlo;
}

// A 96-bit value by a small constant, in 64-bit steps the compiler turns into
// multiplications.
template <uint32_t D>
inline u128 DivSmall(u128 v, uint32_t* rem) {
  const uint64_t hi = static_cast<uint64_t>(v >> 64);
  const uint64_t mid = static_cast<uint64_t>(v >> 32) & 0xFFFFFFFFu;
  const uint64_t lo = static_cast<uint64_t>(v) & 0xFFFFFFFFu;
  const uint64_t qhi = hi / D;
  uint64_t r = hi % D;
  const uint64_t xm = (r << 32) | mid;
  const uint64_t qmid = xm / D;
  r = xm % D;
  const uint64_t xl = (r << 32) | lo;
  const uint64_t qlo = xl / D;
  *rem = static_cast<uint32_t>(xl % D);
  return (static_cast<u128>(qhi) << 64) | (qmid << 32) | qlo;
}

// A 192-bit unsigned integer, least significant word first: exact products
// and aligned sums before rounding.
struct U192 {
  uint64_t w[3] = {0, 0, 0};
};

inline U192 ToU192(u128 v) {
  U192 r;
  r.w[0] = static_cast<uint64_t>(v);
  r.w[1] = static_cast<uint64_t>(v >> 64);
  return r;
}

// a * b for a product below 2^192 (a and b below 2^96, or a below 2^96 and
// b a power of ten the product stays within).
inline U192 Mul96(u128 a, u128 b) {
  const uint64_t a0 = static_cast<uint64_t>(a);
  const uint64_t a1 = static_cast<uint64_t>(a >> 64);
  const uint64_t b0 = static_cast<uint64_t>(b);
  const uint64_t b1 = static_cast<uint64_t>(b >> 64);
  const u128 p00 = static_cast<u128>(a0) * b0;
  const u128 p01 = static_cast<u128>(a0) * b1;
  const u128 p10 = static_cast<u128>(a1) * b0;
  U192 r;
  r.w[0] = static_cast<uint64_t>(p00);
  const bool carry1 = __builtin_add_overflow(static_cast<uint64_t>(p00 >> 64), static_cast<uint64_t>(p01), &r.w[1]);
  const bool carry2 = __builtin_add_overflow(r.w[1], static_cast<uint64_t>(p10), &r.w[1]);
  // Below 2^64 as the product is below 2^192: a1 * b1 too.
  r.w[2] = static_cast<uint64_t>(p01 >> 64) + static_cast<uint64_t>(p10 >> 64) + a1 * b1 + carry1 + carry2;
  return r;
}

// v * 10, false when that reaches 2^192.
inline bool Times10(const U192& v, U192* out) {
  const u128 low = static_cast<u128>(v.w[0]) * 10;
  const u128 mid = static_cast<u128>(v.w[1]) * 10 + static_cast<uint64_t>(low >> 64);
  const u128 high = static_cast<u128>(v.w[2]) * 10 + static_cast<uint64_t>(mid >> 64);
  out->w[0] = static_cast<uint64_t>(low);
  out->w[1] = static_cast<uint64_t>(mid);
  out->w[2] = static_cast<uint64_t>(high);
  return (high >> 64) == 0;
}

inline void AddTo(U192& a, u128 b) {
  const u128 s0 = static_cast<u128>(a.w[0]) + static_cast<uint64_t>(b);
  a.w[0] = static_cast<uint64_t>(s0);
  const u128 s1 = static_cast<u128>(a.w[1]) + static_cast<uint64_t>(b >> 64) + (s0 >> 64);
  a.w[1] = static_cast<uint64_t>(s1);
  a.w[2] += static_cast<uint64_t>(s1 >> 64);
}

// a >= b.
inline void SubFrom(U192& a, u128 b) {
  const uint64_t b0 = static_cast<uint64_t>(b);
  const uint64_t b1 = static_cast<uint64_t>(b >> 64);
  const uint64_t borrow0 = a.w[0] < b0 ? 1 : 0;
  a.w[0] -= b0;
  const u128 sub1 = static_cast<u128>(b1) + borrow0;
  const uint64_t borrow1 = static_cast<u128>(a.w[1]) < sub1 ? 1 : 0;
  a.w[1] = static_cast<uint64_t>(static_cast<u128>(a.w[1]) - sub1);
  a.w[2] -= borrow1;
}

inline bool FitsMantissa(const U192& v) { return v.w[2] == 0 && (v.w[1] >> 32) == 0; }

inline u128 Low128(const U192& v) { return (static_cast<u128>(v.w[1]) << 64) | v.w[0]; }

// a < 2^64, b < 2^128.
inline U192 Mul64By96(uint64_t a, u128 b) {
  const u128 low = static_cast<u128>(a) * static_cast<uint64_t>(b);
  const u128 high = static_cast<u128>(a) * static_cast<uint64_t>(b >> 64) + (low >> 64);
  U192 r;
  r.w[0] = static_cast<uint64_t>(low);
  r.w[1] = static_cast<uint64_t>(high);
  r.w[2] = static_cast<uint64_t>(high >> 64);
  return r;
}

inline bool Less(const U192& a, const U192& b) {
  if (a.w[2] != b.w[2]) return a.w[2] < b.w[2];
  if (a.w[1] != b.w[1]) return a.w[1] < b.w[1];
  return a.w[0] < b.w[0];
}

// A divisor of 65 to 96 bits. A quotient below 2^63 comes from one 128-by-64
// division by the divisor's top 64 bits, which overestimates it by at most
// one, and a correction: cheaper than a general 128-bit division.
class WideDivisor {
 public:
  explicit WideDivisor(u128 d) : d_(d), shift_(BitLength(d) - 64), top_(static_cast<uint64_t>(d >> shift_)) {}

  // n / d for n < d * 2^63, the remainder in *rem.
  uint64_t DivRem(const U192& n, u128* rem) const {
    // n >> shift fits in 128 bits and its high word is below top, so the
    // estimate fits in 64 bits.
    const uint64_t lo = (n.w[0] >> shift_) | (n.w[1] << (64 - shift_));
    const uint64_t hi = (n.w[1] >> shift_) | (n.w[2] << (64 - shift_));
    uint64_t unused;
    uint64_t q = Div128By64(hi, lo, top_, &unused);
    U192 product = Mul64By96(q, d_);
    while (Less(n, product)) {
      --q;
      SubFrom(product, d_);
    }
    // The remainder is below d: the low 128 bits of the difference are it.
    *rem = Low128(n) - Low128(product);
    return q;
  }

 private:
  u128 d_;
  int shift_;
  uint64_t top_;
};

// Rounding an exact value of up to 192 bits to 96 means dividing it by 10^k,
// k <= 29, half to even: (v + 10^k / 2) / 10^k, rounded down, rounds half
// up, and a tie, where that divides exactly, goes back down to even. Past a
// word (k >= 20) the division is a multiplication. With b the bit length of
// 10^k, t = max(b - 31, 0) and R = floor(2^(192 + t) / 10^k) in three words,
//   E = x * R / 2^192,  x = (v >> t) + ((10^k / 2) >> t)  (below 2^128),
// falls short of the exact quotient T = (v + 10^k / 2) / 10^k by less than
// 2^-28: the bits shifted out of v and of 10^k / 2 are worth less than
// 2^t / 10^k < 2^-30 each, R's shortfall less than x / 2^192 < 2^-64, the
// lowest partial product and the low word of the next two, left out, less
// than 2^-63. So floor(E) is floor(T), and T is no whole number, unless E's
// fraction is 0 or within 2^-28 of 1: only there, about once in 2^27 values
// and at every tie, does the remainder have to be looked at.
struct PowerOfTenDivisor {
  uint64_t reciprocal[3];
  uint64_t halfShifted;
  int shift;   // t: a multiple of 64 only when 0
  int digits;  // k
};

// 10^1 .. 10^29: v >> 96 is below 2^96 < 10^29, so no more digits go.
struct PowerOfTenDivisors {
  PowerOfTenDivisor of[30];
  constexpr PowerOfTenDivisors() : of() {
    u128 power = 1;
    for (int k = 1; k <= 29; ++k) {
      power *= 10;
      int bits = 0;
      while ((power >> bits) != 0) ++bits;
      const int shift = bits > 31 ? bits - 31 : 0;
      // 2^(192 + shift) / power, a bit at a time: the remainder stays below
      // power < 2^97.
      uint64_t quotient[3] = {0, 0, 0};
      u128 rem = 0;
      for (int bit = 192 + shift; bit >= 0; --bit) {
        rem = (rem << 1) | (bit == 192 + shift ? 1 : 0);
        quotient[2] = (quotient[2] << 1) | (quotient[1] >> 63);
        quotient[1] = (quotient[1] << 1) | (quotient[0] >> 63);
        quotient[0] <<= 1;
        if (rem >= power) {
          rem -= power;
          quotient[0] |= 1;
        }
      }
      of[k] = {{quotient[0], quotient[1], quotient[2]}, static_cast<uint64_t>((power / 2) >> shift), shift, k};
    }
  }
};
constexpr PowerOfTenDivisors kPowerOfTenDivisors;

// A value v of b bits, 96 < b <= 192, must lose as many digits as v >> 96
// has for v / 10^k to be below 2^96: g = floor((b - 97) * log10(2)) + 1, or
// one more when v >> 96 >= 10^g, that is when v >> 64 >= 10^g * 2^32. By bit
// length, a copy of 10^g's divisor and that bound, so that the common case
// reads one entry (of 64 bytes) after the bit count.
struct FitDigits {
  PowerOfTenDivisor divisor;
  u128 oneMore;
};
struct FitDigitsByBits {
  FitDigits of[96];  // [b - 97]
  constexpr FitDigitsByBits() : of() {
    for (int b = 97; b <= 192; ++b) {
      const int g = DigitsBelowBits(b - 97) + 1;
      // 10^29 * 2^32 is past 128 bits, and v >> 64 is below 2^128 - 2^33
      // (v itself at most (2^96 - 1)^2): no digit more for g = 29.
      of[b - 97] = {kPowerOfTenDivisors.of[g], g < 29 ? kPow10U128.value[g] << 32 : ~static_cast<u128>(0)};
    }
  }
};
constexpr FitDigitsByBits kFitDigits;

// floor(E) and E's fraction for v = w2:w1:w0.
struct QuotientEstimate {
  u128 quotient;
  uint64_t fraction;
};

inline QuotientEstimate EstimateQuotient(uint64_t w0, uint64_t w1, uint64_t w2, const PowerOfTenDivisor& d) {
  // x = (v >> t) + ((10^k / 2) >> t): t is below 64 or v has no more than
  // two words above it.
  const bool far = d.shift >= 64;
  uint64_t lo = far ? w1 : w0;
  uint64_t mid = far ? w2 : w1;
  const uint64_t hi = far ? 0 : w2;
  const auto s = static_cast<uint64_t>(d.shift & 63);
#if defined(__x86_64__) && !defined(SKARNHOLD_PORTABLE_DECIMAL)
  // The compilers keep a 64-bit multiplication's two result words apart in
  // registers poorly; written out, the carries of the five partial
  // products run in one chain.
  uint64_t lowest;
  uint64_t fraction;
  uint64_t q0 = 0;
  uint64_t q1 = 0;
  __asm__(
      "shrdq %%cl, %[mid], %[lo]\n\t"
      "shrdq %%cl, %[hi], %[mid]\n\t"
      "addq %[h], %[lo]\n\t"
      "adcq $0, %[mid]\n\t"
      "movq %[lo], %%rax\n\t"
      "mulq %[r1]\n\t"  // x0 * r1, at 2^64
      "movq %%rax, %[lowest]\n\t"
      "movq %%rdx, %[fraction]\n\t"
      "movq %[mid], %%rax\n\t"
      "mulq %[r0]\n\t"  // x1 * r0, at 2^64
      "addq %%rax, %[lowest]\n\t"
      "adcq %%rdx, %[fraction]\n\t"
      "adcq $0, %[q0]\n\t"
      "movq %[lo], %%rax\n\t"
      "mulq %[r2]\n\t"  // x0 * r2, at 2^128
      "addq %%rax, %[fraction]\n\t"
      "adcq %%rdx, %[q0]\n\t"
      "adcq $0, %[q1]\n\t"
      "movq %[mid], %%rax\n\t"
      "mulq %[r1]\n\t"  // x1 * r1, at 2^128
      "addq %%rax, %[fraction]\n\t"
      "adcq %%rdx, %[q0]\n\t"
      "adcq $0, %[q1]\n\t"
      "movq %[mid], %%rax\n\t"
      "mulq %[r2]\n\t"  // x1 * r2, at 2^192
      "addq %%rax, %[q0]\n\t"
      "adcq %%rdx, %[q1]"
      : [lo] "+&r"(lo), [mid] "+&r"(mid), [lowest] "=&r"(lowest), [fraction] "=&r"(fraction), [q0] "+&r"(q0),
        [q1] "+&r"(q1)
      : [hi] "r"(hi),
        "c"(s), [h] "m"(d.halfShifted), [r0] "m"(d.reciprocal[0]), [r1] "m"(d.reciprocal[1]), [r2] "m"(d.reciprocal[2])
      : "rax", "rdx", "cc");
  (void)lowest;
  return {(static_cast<u128>(q1) << 64) | q0, fraction};
#else
  const u128 x = ((static_cast<u128>(static_cast<uint64_t>(((static_cast<u128>(hi) << 64) | mid) >> s)) << 64) |
                  static_cast<uint64_t>(((static_cast<u128>(mid) << 64) | lo) >> s)) +
                 d.halfShifted;
  const auto x0 = static_cast<uint64_t>(x);
  const auto x1 = static_cast<uint64_t>(x >> 64);
  const u128 a = static_cast<u128>(x0) * d.reciprocal[1];
  const u128 b = static_cast<u128>(x1) * d.reciprocal[0];
  const u128 c = static_cast<u128>(x0) * d.reciprocal[2];
  const u128 e = static_cast<u128>(x1) * d.reciprocal[1];
  const u128 f = static_cast<u128>(x1) * d.reciprocal[2];
  const u128 at64 = static_cast<u128>(static_cast<uint64_t>(a)) + static_cast<uint64_t>(b);
  const u128 at128 = static_cast<u128>(static_cast<uint64_t>(a >> 64)) + static_cast<uint64_t>(b >> 64) +
                     static_cast<uint64_t>(c) + static_cast<uint64_t>(e) + static_cast<uint64_t>(at64 >> 64);
  return {f + static_cast<uint64_t>(c >> 64) + static_cast<uint64_t>(e >> 64) + static_cast<uint64_t>(at128 >> 64),
          static_cast<uint64_t>(at128)};
#endif
}

// 5^k modulo 2^64, k <= 29.
struct FivePowersLow {
  uint64_t of[30];
  constexpr FivePowersLow() : of() {
    uint64_t p = 1;
    for (int k = 0; k < 30; ++k, p *= 5) of[k] = p;
  }
};
constexpr FivePowersLow kFivePowersLow;

// floor(T), T = n / 10^k for n = v + 10^k / 2 (its low 128 bits nLow), when
// T is within 2^-28 of the whole number N = q + (fraction != 0); whether T
// is N in *exact. Which side of N it lies on, and whether on it, shows in
// j = floor(n / 2^k) - N * 5^k: (T - N) * 5^k is below 5^29 / 2^28 < 2^40 in
// magnitude, so j is in its low 64 bits, and T == N when j == 0 and n's low
// k bits are 0.
inline u128 SettleQuotient(u128 q, uint64_t fraction, u128 nLow, int k, bool* exact) {
  const u128 whole = q + (fraction != 0 ? 1 : 0);
  const auto j =
      static_cast<int64_t>(static_cast<uint64_t>(nLow >> k) - static_cast<uint64_t>(whole) * kFivePowersLow.of[k]);
  *exact = j == 0 && (static_cast<uint64_t>(nLow) & ((uint64_t{1} << k) - 1)) == 0;
  return whole - (j < 0 ? 1 : 0);
}

// Rounds an exact value at `scale` (which may exceed 28) half to even to the
// largest scale at most 28 whose rounded magnitude fits in 96 bits. Throws
// when that would need a negative scale.
inline u128 RoundToFit(const U192& v, int scale, int* outScale) {
  const uint64_t w0 = v.w[0];
  const uint64_t w1 = v.w[1];
  const uint64_t w2 = v.w[2];
  const PowerOfTenDivisor* d = nullptr;
  int k = 0;
  if (w2 != 0 || (w1 >> 32) != 0) {
    const int bits = w2 != 0 ? 192 - std::countl_zero(w2) : 128 - std::countl_zero(w1);
    const FitDigits& fit = kFitDigits.of[bits - 97];
    d = &fit.divisor;
    if (((static_cast<u128>(w2) << 64) | w1) >= fit.oneMore) [[unlikely]] {
      d = &kPowerOfTenDivisors.of[d->digits + 1];
    }
    k = d->digits;
  }
  if (scale - k > kMaxScale) {
    k = scale - kMaxScale;
    d = &kPowerOfTenDivisors.of[k];
  }
  if (k > scale) throw std::overflow_error("decimal overflow");
  if (k == 0) {
    *outScale = scale;
    return (static_cast<u128>(w1) << 64) | w0;
  }
  u128 q;
  bool tie;
  const u128 low = (static_cast<u128>(w1) << 64) | w0;
  if (k <= 19) {
    // 10^k within a word: two 128-by-64 divisions, on the processors this
    // runs on fewer cycles than the multiplications; n >> 128 is below 10^k
    // as the quotient is at most 2^96.
    const uint64_t power = kPow10U64[k];
    const u128 nLow = low + (power >> 1);
    const uint64_t n2 = w2 + (nLow < low ? 1 : 0);
    uint64_t rem;
    const uint64_t q1 = Div128By64(n2, static_cast<uint64_t>(nLow >> 64), power, &rem);
    const uint64_t q0 = Div128By64(rem, static_cast<uint64_t>(nLow), power, &rem);
    q = (static_cast<u128>(q1) << 64) | q0;
    tie = rem == 0;
  } else {
    const QuotientEstimate estimate = EstimateQuotient(w0, w1, w2, *d);
    q = estimate.quotient;
    tie = false;
    if (estimate.fraction - 1 >= ~uint64_t{0} - (uint64_t{1} << 36)) [[unlikely]] {
      q = SettleQuotient(q, estimate.fraction, low + (kPow10U128.value[k] >> 1), k, &tie);
    }
  }
  if (tie) q &= ~static_cast<u128>(1);
  if (q > kMaxMantissa) {
    // 2^96 exactly: one digit fewer, its last digit (6) rounds up.
    if (++k > scale) throw std::overflow_error("decimal overflow");
    q = kMaxMantissa / 10 + 1;
  }
  *outScale = scale - k;
  return q;
}

// Drops one factor 10^Digits from m when m has it and the budget allows.
// Every power of ten has as many factors 2 as digits, a quick first test.
template <uint32_t Power, int Digits, class M>
inline bool StripPower(M& m, int& budget) {
  if ((m & ((1u << Digits) - 1)) != 0 || budget < Digits) return false;
  M q;
  uint64_t rem;
  if constexpr (sizeof(M) == 8) {
    q = m / Power;
    rem = m % Power;
  } else {
    uint32_t rem32;
    q = DivSmall<Power>(m, &rem32);
    rem = rem32;
  }
  if (rem != 0) return false;
  m = q;
  budget -= Digits;
  return true;
}

template <class M>
inline int StripZeros(M& m, int maxDigits) {
  int budget = maxDigits;
  while (StripPower<100000000, 8>(m, budget)) {
  }
  StripPower<10000, 4>(m, budget);
  StripPower<100, 2>(m, budget);
  StripPower<10, 1>(m, budget);
  return maxDigits - budget;
}

// Drops up to maxDigits trailing zeros of m, the way the runtime does after
// a quotient it had to extend and after a float conversion; returns how
// many it dropped.
inline int StripTrailingZeros(u128& m, int maxDigits) {
  // Most mantissas end in another digit, which shows without a division:
  // 2^32 is 1 modulo 5, so the sum of the 32-bit words is m modulo 5.
  const uint64_t wordSum = (static_cast<uint64_t>(m) & 0xFFFFFFFFu) + (static_cast<uint64_t>(m) >> 32) +
                           (static_cast<uint64_t>(m >> 64) & 0xFFFFFFFFu) + static_cast<uint64_t>(m >> 96);
  if (maxDigits == 0 || (m & 1) != 0 || wordSum % 5 != 0) return 0;
  if ((m >> 64) != 0) return StripZeros(m, maxDigits);
  // In 64 bits each step is one multiplication.
  auto small = static_cast<uint64_t>(m);
  const int dropped = StripZeros(small, maxDigits);
  m = small;
  return dropped;
}

// A divisor whose only prime factors are 2 and 5 is 2^twos * 5^fives: every
// quotient by it ends within max(twos, fives) digits. The odd part must be a
// power of five, and there is at most one of those of each bit length.
struct PowersOfFive {
  uint64_t power[28];  // 5^0 .. 5^27, all below 2^64
  uint64_t byBitLength[65];
  int8_t exponent[65];
  constexpr PowersOfFive() : power(), byBitLength(), exponent() {
    uint64_t p = 1;
    for (int n = 0; n < 28; ++n, p *= 5) {
      power[n] = p;
      byBitLength[64 - std::countl_zero(p)] = p;
      exponent[64 - std::countl_zero(p)] = static_cast<int8_t>(n);
    }
  }
};
constexpr PowersOfFive kPowersOfFive;

// A divisor d with d * factor == 10^digits, digits at most 19.
struct TerminatingDivisor {
  int digits;
  uint64_t factor;
};

// False when d has another prime factor (its quotients may never end) or
// needs more than 19 digits.
inline bool FindTerminating(uint64_t d, TerminatingDivisor* out) {
  const int twos = std::countr_zero(d);
  const uint64_t odd = d >> twos;
  const int bits = 64 - std::countl_zero(odd);
  if (odd != kPowersOfFive.byBitLength[bits]) return false;
  const int fives = kPowersOfFive.exponent[bits];
  const int digits = twos > fives ? twos : fives;
  if (digits > 19) return false;
  out->digits = digits;
  out->factor = kPowersOfFive.power[digits - fives] << (digits - twos);
  return true;
}

// Quotient and remainder of a < 2^96 by b < 2^96, b != 0.
inline void DivRem96(u128 a, u128 b, u128* q, u128* r) {
  if ((b >> 64) == 0) {
    uint64_t rem;
    *q = DivRem128(a, static_cast<uint64_t>(b), &rem);
    *r = rem;
  } else {
    *q = a / b;
    *r = a - *q * b;
  }
}

// The largest n <= maxN (at most 28) with m * 10^n still within 96 bits.
// A walk down rather than a computation: its branches are predicted, so the
// next chunk's division need not wait for it.
inline int MaxPowerFitting(u128 m, int maxN) {
  int n = maxN;
  while (n > 0 && m > kFitLimit.value[n]) --n;
  return n;
}

bool IsWhite(char c) { return c == 0x20 || (c >= 0x09 && c <= 0x0D); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Raw access for the operations above.
struct DecimalBits {
  static u128 Mantissa(const Decimal& d) { return (static_cast<u128>(d.hi_) << 64) | d.low_; }
  static Decimal Make(u128 m, bool negative, int scale) {
    Decimal d;
    d.low_ = static_cast<uint64_t>(m);
    d.hi_ = static_cast<uint32_t>(m >> 64);
    d.flags_ = (negative ? Decimal::kSignMask : 0u) | (static_cast<uint32_t>(scale) << Decimal::kScaleShift);
    return d;
  }
  static Decimal AddSub(Decimal a, Decimal b, bool subtract);
  static Decimal Multiply(Decimal a, Decimal b);
  static Decimal Divide(Decimal a, Decimal b);
  static Decimal Remainder(Decimal a, Decimal b);
  static int CompareMagnitude(u128 ma, int sa, u128 mb, int sb);
  // Drops `digits` decimal digits of the mantissa: mode 0 truncates, 1
  // rounds half to even, 2 rounds the magnitude up on any remainder.
  static Decimal DropDigits(Decimal d, int digits, int mode);
};

const Decimal Decimal::Zero{};
const Decimal Decimal::One{1};
const Decimal Decimal::MinusOne{-1};
const Decimal Decimal::MaxValue{RawTag{}, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0u};
const Decimal Decimal::MinValue{RawTag{}, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, kSignMask};

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale) {
  if (scale < 0 || scale > kMaxScale) {
    throw std::invalid_argument("decimal scale must be between 0 and 28");
  }
  Decimal d;
  d.low_ = (static_cast<uint64_t>(mid) << 32) | lo;
  d.hi_ = hi;
  d.flags_ = (negative ? kSignMask : 0u) | (static_cast<uint32_t>(scale) << kScaleShift);
  return d;
}

// ---- addition and subtraction ---------------------------------------------

Decimal DecimalBits::AddSub(Decimal a, Decimal b, bool subtract) {
  u128 mp = Mantissa(a);
  u128 ms = Mantissa(b);
  bool negP = a.IsNegative();
  bool negS = b.IsNegative() != subtract;
  int sp = a.Scale();
  int ss = b.Scale();
  // The operand of smaller scale (the first one on equal scales) is aligned
  // to the other; a zero result takes its sign.
  if (sp > ss) {
    std::swap(mp, ms);
    std::swap(negP, negS);
    std::swap(sp, ss);
  }
  const int shift = ss - sp;
  const int scale = ss;

  // A zero of smaller scale gives the other operand as it is.
  if (shift != 0 && mp == 0) return Make(ms, negS, ss);

  if (BitLength(mp) + 4 * shift <= 126 && shift <= 19) {
    // The aligned value and the sum fit in 128 bits.
    const u128 aligned = mp * kPow10U64[shift];
    u128 r;
    bool neg = negP;
    if (negP == negS) {
      r = aligned + ms;
    } else if (aligned >= ms) {
      r = aligned - ms;
    } else {
      r = ms - aligned;
      neg = negS;
    }
    if (r <= kMaxMantissa) return Make(r, neg, scale);
    int outScale;
    const u128 m = RoundToFit(ToU192(r), scale, &outScale);
    return Make(m, neg, outScale);
  }

  U192 aligned = Mul96(mp, Pow10(shift));
  bool neg = negP;
  if (negP == negS) {
    AddTo(aligned, ms);
  } else {
    // The aligned operand has the larger magnitude unless it still fits in
    // 96 bits.
    if (FitsMantissa(aligned) && Low128(aligned) < ms) {
      const u128 r = ms - Low128(aligned);
      return Make(r, negS, scale);
    }
    SubFrom(aligned, ms);
  }
  if (FitsMantissa(aligned)) return Make(Low128(aligned), neg, scale);
  int outScale;
  const u128 m = RoundToFit(aligned, scale, &outScale);
  return Make(m, neg, outScale);
}

Decimal Decimal::AddSubSlow(Decimal a, Decimal b, bool subtract) { return DecimalBits::AddSub(a, b, subtract); }

// The sum is below 2^127, so at most 10 digits go, in one division by a
// 64-bit power of ten: fewer than 10^k <= 2^(bits - 97) leave it above 2^96,
// and one more always brings it within.
Decimal Decimal::RoundSum(Wide sum, uint32_t sign, uint32_t scale) {
  int k = DigitsBelowBits(BitLength(sum) - 97) + 1;
  u128 q;
  uint64_t rem;
  for (;; ++k) {
    if (k > static_cast<int>(scale)) throw std::overflow_error("decimal overflow");
    q = DivRem128(sum, kPow10U64[k], &rem);
    if (q <= kMaxMantissa) break;
  }
  const uint64_t half = kPow10U64[k] / 2;
  if (rem > half || (rem == half && (q & 1) != 0)) {
    ++q;
    if (q > kMaxMantissa) {
      // 2^96 exactly: one digit fewer, its last digit (6) rounds up.
      if (++k > static_cast<int>(scale)) throw std::overflow_error("decimal overflow");
      q = kMaxMantissa / 10 + 1;
    }
  }
  return DecimalBits::Make(q, sign != 0, static_cast<int>(scale) - k);
}

// ---- multiplication -------------------------------------------------------

Decimal DecimalBits::Multiply(Decimal a, Decimal b) {
  const u128 ma = Mantissa(a);
  const u128 mb = Mantissa(b);
  const bool neg = a.IsNegative() != b.IsNegative();
  const int scale = a.Scale() + b.Scale();

  if ((ma >> 32) == 0 && (mb >> 32) == 0) {
    const uint64_t p = static_cast<uint64_t>(ma) * static_cast<uint64_t>(mb);
    if (scale <= kMaxScale) return Make(p, neg, scale);
    // The runtime gives a plain zero (scale 0, no sign) once 20 or more
    // digits would be dropped from a product of two 32-bit mantissas, and for
    // any zero product of wider ones.
    if (scale > kMaxScale + 19) return Decimal();
    const uint64_t divisor = kPow10U64[scale - kMaxScale];
    uint64_t q = p / divisor;
    const uint64_t rem = p - q * divisor;
    const uint64_t half = divisor / 2;
    if (rem > half || (rem == half && (q & 1) != 0)) ++q;
    return Make(q, neg, kMaxScale);
  }

  if ((ma >> 64) == 0 && (mb >> 64) == 0) {
    const u128 p = ma * mb;
    if (p == 0) return Decimal();
    if (p <= kMaxMantissa && scale <= kMaxScale) return Make(p, neg, scale);
    int outScale;
    const u128 m = RoundToFit(ToU192(p), scale, &outScale);
    return Make(m, neg, outScale);
  }

  const U192 p = Mul96(ma, mb);
  if ((p.w[0] | p.w[1] | p.w[2]) == 0) return Decimal();
  if (FitsMantissa(p) && scale <= kMaxScale) return Make(Low128(p), neg, scale);
  int outScale;
  const u128 m = RoundToFit(p, scale, &outScale);
  return Make(m, neg, outScale);
}

Decimal Decimal::MultiplySlow(Decimal a, Decimal b) { return DecimalBits::Multiply(a, b); }

// ---- division -------------------------------------------------------------

namespace {

// The chunk steps of a division: floor(r * 10^n / d) for a remainder r < d,
// r becoming the new remainder. Each kind of divisor has its own.
struct StepBy32 {  // d < 2^32, n <= 9: r * 10^n < 2^62, one 64-bit division
  uint64_t d;
  u128 operator()(u128& r, int n) const {
    const uint64_t num = static_cast<uint64_t>(r) * kPow10U64[n];
    r = num % d;
    return num / d;
  }
};

struct StepBy64 {  // d < 2^64, n <= 19: r * 10^n < 2^128, one 128-by-64 division
  uint64_t d;
  u128 operator()(u128& r, int n) const {
    if (n <= 9 && (d >> 32) == 0) return StepBy32{d}(r, n);
    const u128 num = r * kPow10U64[n];
    uint64_t rem;
    const uint64_t digits = Div128By64(static_cast<uint64_t>(num >> 64), static_cast<uint64_t>(num), d, &rem);
    r = rem;
    return digits;
  }
};

struct StepByWide {  // d >= 2^64, n <= 18: the quotient stays below 2^63
  WideDivisor d;
  u128 operator()(u128& r, int n) const { return d.DivRem(Mul64By96(kPow10U64[n], r), &r); }
};

// Extends an inexact quotient q (remainder r != 0 by `divisor`) with as
// many digits as fit in 96 bits and the scale allows, kChunk or fewer per
// step (how many per step does not change the result), rounds it half to
// even on the rest and drops its trailing zeros, as the runtime does.
template <int kChunk, class Step>
Decimal ExtendQuotient(u128 q, u128 r, u128 divisor, bool neg, int scale, const Step& step) {
  bool rounded = false;
  for (;;) {
    const int budget = kMaxScale - scale;
    const int n = MaxPowerFitting(q, budget < kChunk ? budget : kChunk);
    if (n == 0) break;
    const u128 digits = step(r, n);
    q = q * kPow10U64[n] + digits;
    scale += n;
    if (q > kMaxMantissa) {
      // One digit too many: drop it, the remainder being a sticky bit.
      uint32_t digit;
      q = DivSmall<10>(q, &digit);
      --scale;
      if (digit > 5 || (digit == 5 && (r != 0 || (q & 1) != 0))) ++q;
      rounded = true;
      break;
    }
    if (r == 0) {
      // Exact after all; a negative scale still has to reach 0.
      if (scale < 0) {
        if (q > kFitLimit.value[-scale]) throw std::overflow_error("decimal overflow");
        q *= Pow10(-scale);
        scale = 0;
      }
      rounded = true;
      break;
    }
  }
  if (!rounded) {
    const u128 twice = r << 1;
    if (twice > divisor || (twice == divisor && (q & 1) != 0)) {
      ++q;
      if (q > kMaxMantissa) {
        // 2^96 exactly: one digit fewer, its last digit (6) rounds up.
        uint32_t digit;
        q = DivSmall<10>(q, &digit) + 1;
        --scale;
      }
    }
  }
  if (scale < 0) throw std::overflow_error("decimal overflow");
  scale -= StripTrailingZeros(q, scale);
  return DecimalBits::Make(q, neg, scale);
}

// m / d for d * factor == 10^digits: the quotient at `digits` more places
// is m * factor, exact. False when that does not fit in 96 bits or at a
// scale 0..28 (it then needs rounding or a larger power), left to the
// general path. Trailing zeros are dropped, but never below the natural
// scale (an exact quotient keeps it) nor below 0.
bool DivideTerminating(u128 m, TerminatingDivisor d, bool neg, int scale, Decimal& out) {
  const int outScale = scale + d.digits;
  if (outScale < 0 || outScale > kMaxScale) return false;
  const U192 product = Mul64By96(d.factor, m);
  if (!FitsMantissa(product)) return false;
  u128 q = Low128(product);
  const int strip = d.digits < outScale ? d.digits : outScale;
  const int dropped = StripTrailingZeros(q, strip);
  out = DecimalBits::Make(q, neg, outScale - dropped);
  return true;
}

// A quotient q exact at the natural scale: no digits added, none dropped.
[[gnu::noinline]] Decimal ExactQuotient(u128 q, bool neg, int scale) {
  if (scale >= 0) return DecimalBits::Make(q, neg, scale);
  if (q > kFitLimit.value[-scale]) throw std::overflow_error("decimal overflow");
  return DecimalBits::Make(q * Pow10(-scale), neg, 0);
}

// Only from a tiny dividend by a large divisor at a far smaller scale: too
// many digits for one division.
[[gnu::noinline]] Decimal DivideInSteps(u128 m, uint64_t d, bool neg, int scale) {
  uint64_t r;
  const u128 q = DivRem128(m, d, &r);
  if (r == 0) return ExactQuotient(q, neg, scale);
  return ExtendQuotient<19>(q, r, d, neg, scale, StepBy64{d});
}

// The same for a divisor of 65 to 96 bits.
[[gnu::noinline]] Decimal DivideInSteps(u128 m, u128 divisor, bool neg, int scale) {
  const WideDivisor wide(divisor);
  u128 r;
  const u128 q = wide.DivRem(ToU192(m), &r);
  if (r == 0) return ExactQuotient(q, neg, scale);
  return ExtendQuotient<18>(q, r, divisor, neg, scale, StepByWide{wide});
}

// n / d for n < d * 2^96, the remainder in *rem.
inline u128 DivRemBelow2To96(const U192& n, uint64_t d, uint64_t* rem) {
  // Its top 128 bits divided by d give below 2^32.
  uint64_t high;
  if (n.w[2] == 0) {
    high = n.w[1] / d;
    *rem = n.w[1] % d;
  } else {
    high = Div128By64(n.w[2], n.w[1], d, rem);
  }
  const uint64_t low = Div128By64(*rem, n.w[0], d, rem);
  return (static_cast<u128>(high) << 64) | low;
}

// (u2:u1:u0) / (d1:d0) for a normalised divisor (top bit set) and
// (u2:u1) < (d1:d0): one 64-bit digit of a long division. The estimate from
// the top words is at most 2 too large.
inline uint64_t DivideDigit(uint64_t u2, uint64_t u1, uint64_t u0, u128 d, u128* rem) {
  const auto d1 = static_cast<uint64_t>(d >> 64);
  // With u2 == d1 the estimate does not fit in a word; the largest digit is
  // then within 2 of the true one as well.
  uint64_t q = ~uint64_t{0};
  if (u2 < d1) {
    uint64_t unused;
    q = Div128By64(u2, u1, d1, &unused);
  }
  U192 u;
  u.w[0] = u0;
  u.w[1] = u1;
  u.w[2] = u2;
  U192 product = Mul64By96(q, d);
  while (Less(u, product)) {
    --q;
    SubFrom(product, d);
  }
  // The remainder is below d: the low 128 bits of the difference are it.
  *rem = Low128(u) - Low128(product);
  return q;
}

// n / d for a divisor of 65 to 96 bits and n < d * 2^96, the remainder in
// *rem: a long division of two 64-bit digits.
inline u128 DivRemBelow2To96(const U192& n, u128 d, u128* rem) {
  const int shift = std::countl_zero(static_cast<uint64_t>(d >> 64));  // 32 to 63
  const u128 normal = d << shift;
  const uint64_t n3 = n.w[2] >> (64 - shift);
  const uint64_t n2 = (n.w[2] << shift) | (n.w[1] >> (64 - shift));
  const uint64_t n1 = (n.w[1] << shift) | (n.w[0] >> (64 - shift));
  const uint64_t n0 = n.w[0] << shift;
  u128 r;
  const uint64_t high = DivideDigit(n3, n2, n1, normal, &r);
  const uint64_t low = DivideDigit(static_cast<uint64_t>(r >> 64), static_cast<uint64_t>(r), n0, normal, &r);
  *rem = r >> shift;
  return (static_cast<u128>(high) << 64) | low;
}

// m / d, which the runtime first tries at the natural scale and, when that
// is inexact, carries to the largest scale at most 28 whose quotient fits in
// 96 bits, rounds half to even on the remainder and drops the trailing
// zeros of. Here the larger scale comes first, in one division of
// m * 10^e: a division fewer for a quotient that does not end, and its
// remainder says when the natural scale must be tried. The scale comes from
// the operands' bit lengths: 10^e * m / d stays below 2^96 for
// 10^e <= 2^(95 + bits(d) - bits(m)), and at most one more digit can fit.
// D is uint64_t or, for a divisor of 65 to 96 bits, u128.
template <class D>
Decimal DivideCarried(u128 m, D d, bool neg, int scale) {
  const int room = kMaxScale - scale;
  const int sure = DigitsBelowBits(95 + BitLength(static_cast<u128>(d)) - BitLength(m));
  int e = sure < room ? sure : room;
  if (e > 38) return DivideInSteps(m, d, neg, scale);
  U192 n = Mul96(m, kPow10U128.value[e]);
  if (e < room) {
    // One digit more fits while n * 10 >> 96 < d (so n * 10 < 2^192).
    U192 more;
    if (Times10(n, &more) && ((static_cast<u128>(more.w[2]) << 32) | (more.w[1] >> 32)) < d) {
      n = more;
      ++e;
    }
  }
  D rem;
  u128 quotient = DivRemBelow2To96(n, d, &rem);
  int outScale = scale + e;
  if (rem == 0) {
    // m * 10^e == quotient * d: exact at the natural scale when 10^e
    // divides the quotient.
    u128 natural;
    if (DivideExactlyByPow10(quotient, e, &natural)) return ExactQuotient(natural, neg, scale);
  } else if (rem > d - rem || (rem == d - rem && (quotient & 1) != 0)) {
    ++quotient;
    if (quotient > kMaxMantissa) {
      // 2^96 exactly: one digit fewer, its last digit (6) rounds up.
      quotient = kMaxMantissa / 10 + 1;
      --outScale;
    }
  }
  if (outScale < 0) throw std::overflow_error("decimal overflow");
  outScale -= StripTrailingZeros(quotient, outScale);
  return DecimalBits::Make(quotient, neg, outScale);
}

// Out of line, so that the far more common 64-bit divisor's path needs no
// more registers than its own.
[[gnu::noinline]] Decimal DivideByWide(u128 m, u128 divisor, bool neg, int scale) {
  return DivideCarried(m, divisor, neg, scale);
}

}  // namespace

Decimal DecimalBits::Divide(Decimal a, Decimal b) {
  const u128 divisor = Mantissa(b);
  if (divisor == 0) throw std::domain_error("decimal division by zero");
  const bool neg = a.IsNegative() != b.IsNegative();
  const int scale = a.Scale() - b.Scale();
  const u128 m = Mantissa(a);
  if (b.hi_ != 0) return DivideByWide(m, divisor, neg, scale);
  const uint64_t d = b.low_;
  // A divisor of only 2s and 5s: the exact quotient is a product.
  TerminatingDivisor terminating;
  Decimal result;
  if (FindTerminating(d, &terminating) && DivideTerminating(m, terminating, neg, scale, result)) return result;
  return DivideCarried(m, d, neg, scale);
}

Decimal operator/(Decimal a, Decimal b) { return DecimalBits::Divide(a, b); }

// ---- remainder ------------------------------------------------------------

int DecimalBits::CompareMagnitude(u128 ma, int sa, u128 mb, int sb) {
  if (sa == sb) return ma < mb ? -1 : (ma > mb ? 1 : 0);
  const bool swapped = sa > sb;
  if (swapped) {
    std::swap(ma, mb);
    std::swap(sa, sb);
  }
  // ma has the smaller scale: align it.
  const int shift = sb - sa;
  int result;
  if (shift <= 9) {
    const u128 aligned = ma * kPow10U64[shift];
    result = aligned < mb ? -1 : (aligned > mb ? 1 : 0);
  } else {
    const U192 aligned = Mul96(ma, Pow10(shift));
    if (!FitsMantissa(aligned)) {
      result = 1;
    } else {
      const u128 low = Low128(aligned);
      result = low < mb ? -1 : (low > mb ? 1 : 0);
    }
  }
  return swapped ? -result : result;
}

// The exact remainder at the larger scale, with the dividend's sign. (The
// runtime was seen once in 320,000 random cases to be off: a divisor of more
// than 64 bits, 10^24 + 1 at scale 28, and a dividend near the 96-bit limit
// that cannot be raised to the divisor's scale; far from a match's amounts.)
Decimal DecimalBits::Remainder(Decimal a, Decimal b) {
  u128 mb = Mantissa(b);
  if (mb == 0) throw std::domain_error("decimal division by zero");
  u128 ma = Mantissa(a);
  if (ma == 0) return a;
  const int sa = a.Scale();
  const int sb = b.Scale();
  const int cmp = CompareMagnitude(ma, sa, mb, sb);
  if (cmp < 0) return a;
  const int scale = sa > sb ? sa : sb;
  if (cmp == 0) return Make(0, a.IsNegative(), scale);

  // |b| < |a|, so b aligned to a's larger scale still fits in 96 bits.
  if (sb < sa) mb *= Pow10(sa - sb);
  u128 r;
  if (sa < sb) {
    // a * 10^shift mod b, ten to the ninth at a time.
    u128 q;
    DivRem96(ma, mb, &q, &r);
    int shift = sb - sa;
    while (shift > 0 && r != 0) {
      const int n = shift < 9 ? shift : 9;
      const u128 num = r * kPow10U64[n];
      if ((mb >> 64) == 0) {
        uint64_t rem;
        DivRem128(num, static_cast<uint64_t>(mb), &rem);
        r = rem;
      } else {
        r = num % mb;
      }
      shift -= n;
    }
  } else {
    u128 q;
    DivRem96(ma, mb, &q, &r);
  }
  return Make(r, a.IsNegative(), scale);
}

Decimal operator%(Decimal a, Decimal b) { return DecimalBits::Remainder(a, b); }

// ---- comparison -----------------------------------------------------------

int Decimal::Compare(Decimal a, Decimal b) {
  const bool za = a.IsZero();
  const bool zb = b.IsZero();
  if (za && zb) return 0;
  const bool na = a.IsNegative() && !za;
  const bool nb = b.IsNegative() && !zb;
  if (na != nb) return na ? -1 : 1;
  if (za) return nb ? 1 : -1;
  if (zb) return na ? -1 : 1;
  const int m = DecimalBits::CompareMagnitude(DecimalBits::Mantissa(a), a.Scale(), DecimalBits::Mantissa(b), b.Scale());
  return na ? -m : m;
}

// ---- rounding -------------------------------------------------------------

Decimal DecimalBits::DropDigits(Decimal d, int digits, int mode) {
  const u128 m = Mantissa(d);
  const int scale = d.Scale() - digits;
  if (digits == 0) return d;
  const u128 divisor = Pow10(digits);
  u128 q;
  u128 rem;
  if ((divisor >> 64) == 0) {
    uint64_t r;
    q = DivRem128(m, static_cast<uint64_t>(divisor), &r);
    rem = r;
  } else {
    q = m / divisor;
    rem = m - q * divisor;
  }
  if (mode == 1) {
    const u128 half = divisor / 2;
    if (rem > half || (rem == half && (q & 1) != 0)) ++q;
  } else if (mode == 2) {
    if (rem != 0) ++q;
  }
  return Make(q, d.IsNegative(), scale);
}

Decimal Decimal::Round(Decimal value) { return Round(value, 0); }

Decimal Decimal::Round(Decimal value, int decimals) {
  if (decimals < 0 || decimals > kMaxScale) {
    throw std::out_of_range("decimals must be between 0 and 28");
  }
  const int scale = value.Scale();
  if (scale <= decimals) return value;
  return DecimalBits::DropDigits(value, scale - decimals, 1);
}

Decimal Decimal::Truncate(Decimal value) { return DecimalBits::DropDigits(value, value.Scale(), 0); }

Decimal Decimal::Floor(Decimal value) {
  return DecimalBits::DropDigits(value, value.Scale(), value.IsNegative() ? 2 : 0);
}

Decimal Decimal::Ceiling(Decimal value) {
  return DecimalBits::DropDigits(value, value.Scale(), value.IsNegative() ? 0 : 2);
}

Decimal Decimal::Negate(Decimal value) {
  value.flags_ ^= kSignMask;
  return value;
}

Decimal Decimal::Abs(Decimal value) {
  value.flags_ &= ~kSignMask;
  return value;
}

// ---- integer conversions --------------------------------------------------

int32_t Decimal::ToInt32() const {
  const Decimal t = Truncate(*this);
  if (t.hi_ == 0 && (t.low_ >> 32) == 0) {
    if (!t.IsNegative()) {
      if (t.low_ <= 0x7FFFFFFFu) return static_cast<int32_t>(t.low_);
    } else if (t.low_ <= 0x80000000u) {
      // Two's complement of the magnitude, computed without signed overflow.
      return static_cast<int32_t>(0u - static_cast<uint32_t>(t.low_));
    }
  }
  throw std::overflow_error("decimal value out of the int range");
}

int64_t Decimal::ToInt64() const {
  const Decimal t = Truncate(*this);
  if (t.hi_ == 0) {
    const uint64_t m = t.low_;
    if (!t.IsNegative()) {
      if (m <= 0x7FFFFFFFFFFFFFFFULL) return static_cast<int64_t>(m);
    } else if (m <= 0x8000000000000000ULL) {
      return static_cast<int64_t>(0ULL - m);
    }
  }
  throw std::overflow_error("decimal value out of the long range");
}

// ---- floating-point conversions -------------------------------------------

namespace {

// The runtime's conversion of a binary float to decimal, for `digits`
// significant digits (7 for float, 15 for double): the value is scaled by a
// power of ten in double precision until it has that many integer digits,
// rounded to an integer half to even, and its trailing zeros dropped (never
// below scale 0). exp is the binary exponent with value in [2^(exp-1), 2^exp).
Decimal BinaryToDecimal(double magnitude, int exp, bool negative, int digits) {
  // Below 2^-94 even the largest scale leaves less than half a unit.
  if (exp < -94) return Decimal();
  if (exp > 96) throw std::overflow_error("value out of the decimal range");
  const double upper = kDoublePow10[digits];
  const double lower = kDoublePow10[digits - 1];
  // The scale estimate uses log10(2) ~ 19728 / 65536.
  int power = (digits - 1) - ((exp * 19728) >> 16);
  double dbl = magnitude;
  if (power >= 0) {
    if (power > kMaxScale) power = kMaxScale;
    dbl *= kDoublePow10[power];
  } else if (power != -1 || dbl >= upper) {
    dbl /= kDoublePow10[-power];
  } else {
    power = 0;
  }
  if (dbl < lower && power < kMaxScale) {
    dbl *= 10;
    ++power;
  }
  uint64_t mant = static_cast<uint64_t>(static_cast<int64_t>(dbl));
  const double frac = dbl - static_cast<double>(static_cast<int64_t>(mant));
  if (frac > 0.5 || (frac == 0.5 && (mant & 1) != 0)) ++mant;
  if (mant == 0) return Decimal();

  if (power < 0) return DecimalBits::Make(static_cast<u128>(mant) * Pow10(-power), negative, 0);
  u128 m = mant;
  power -= StripTrailingZeros(m, power < digits - 1 ? power : digits - 1);
  return DecimalBits::Make(m, negative, power);
}

}  // namespace

Decimal Decimal::FromFloat(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int exp = static_cast<int>((bits >> 23) & 0xFF) - 126;
  return BinaryToDecimal(std::fabs(static_cast<double>(value)), exp, (bits >> 31) != 0, 7);
}

Decimal Decimal::FromDouble(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const int exp = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
  return BinaryToDecimal(std::fabs(value), exp, (bits >> 63) != 0, 15);
}

double Decimal::ToDouble() const {
  const uint64_t low64 = low_;
  double d = (static_cast<double>(low64) + static_cast<double>(hi_) * 1.8446744073709552e19) / kDoublePow10[Scale()];
  return IsNegative() ? -d : d;
}

float Decimal::ToFloat() const { return static_cast<float>(ToDouble()); }

// ---- text -----------------------------------------------------------------

std::string Decimal::ToString() const {
  u128 m = DecimalBits::Mantissa(*this);
  char digits[32];
  int n = 0;
  while (m != 0) {
    uint32_t rem;
    m = DivSmall<10>(m, &rem);
    digits[n++] = static_cast<char>('0' + rem);
  }
  const int scale = Scale();
  std::string out;
  // The runtime never prints the sign of a zero.
  if (IsNegative() && n != 0) out.push_back('-');
  if (n <= scale) {
    out.push_back('0');
    if (scale > 0) {
      out.push_back('.');
      out.append(static_cast<size_t>(scale - n), '0');
    }
    for (int i = n - 1; i >= 0; --i) out.push_back(digits[i]);
    return out;
  }
  for (int i = n - 1; i >= 0; --i) {
    out.push_back(digits[i]);
    if (i == scale && scale > 0) out.push_back('.');
  }
  return out;
}

Decimal Decimal::Parse(std::string_view text) { return ParseText(text, false); }

Decimal Decimal::ParseWithExponent(std::string_view text) { return ParseText(text, true); }

Decimal Decimal::ParseText(std::string_view text, bool allowExponent) {
  // The runtime's number grammar for the invariant culture: white space,
  // a leading or a trailing sign, digits with ',' group separators before
  // the decimal point, '.', and, when allowed, an exponent. Text past the
  // number must be NUL characters only.
  const auto at = [&](size_t i) -> char { return i < text.size() ? text[i] : '\0'; };
  const auto fail = [&]() -> Decimal {
    throw std::invalid_argument("not a decimal number: \"" + std::string(text) + "\"");
  };
  constexpr int kMaxDigits = 50;
  char digits[kMaxDigits + 1];
  int digitCount = 0;
  int exponent = 0;  // the decimal point's position relative to the digits
  bool negative = false;
  bool hasSign = false;
  bool hasDigits = false;
  bool nonZero = false;
  bool hasPoint = false;

  size_t p = 0;
  // White space and one sign; before the number no white space may follow
  // the sign ("- 1" is refused), after it any may.
  const auto skipWhiteAndSign = [&](bool whiteAfterSign) {
    for (;;) {
      const char c = at(p);
      if (IsWhite(c) && (whiteAfterSign || !hasSign)) {
        ++p;
      } else if (!hasSign && (c == '+' || c == '-')) {
        hasSign = true;
        negative = c == '-';
        ++p;
      } else {
        break;
      }
    }
  };
  skipWhiteAndSign(false);
  for (;;) {
    const char c = at(p);
    if (IsDigit(c)) {
      hasDigits = true;
      if (c != '0' || nonZero) {
        if (digitCount < kMaxDigits) digits[digitCount++] = c;
        if (!hasPoint) ++exponent;
        nonZero = true;
      } else if (hasPoint) {
        --exponent;
      }
    } else if (c == '.' && !hasPoint) {
      hasPoint = true;
    } else if (c == ',' && hasDigits && !hasPoint) {
      // group separator: ignored
    } else {
      break;
    }
    ++p;
  }
  digits[digitCount] = '\0';
  if (!hasDigits) return fail();
  if (allowExponent && (at(p) == 'e' || at(p) == 'E')) {
    size_t q = p + 1;
    bool negativeExponent = false;
    if (at(q) == '+') {
      ++q;
    } else if (at(q) == '-') {
      negativeExponent = true;
      ++q;
    }
    if (IsDigit(at(q))) {
      int e = 0;
      while (IsDigit(at(q))) {
        e = e * 10 + (at(q) - '0');
        ++q;
        if (e > 1000) {
          e = 9999;
          while (IsDigit(at(q))) ++q;
        }
      }
      exponent += negativeExponent ? -e : e;
      p = q;
    }
  }
  skipWhiteAndSign(true);
  for (size_t i = p; i < text.size(); ++i) {
    if (text[i] != '\0') return fail();
  }
  // A zero written without a decimal point has no sign.
  if (!nonZero && !hasPoint) negative = false;

  if (digitCount == 0) {
    int scale = -exponent;
    if (scale < 0) scale = 0;
    if (scale > kMaxScale) scale = kMaxScale;
    return DecimalBits::Make(0, negative, scale);
  }
  int e = exponent;
  if (e > 29) throw std::overflow_error("decimal overflow: " + std::string(text));
  // Take digits while they fit in 96 bits, then round on the next one.
  constexpr u128 kTenthOfMax = kMaxMantissa / 10;  // 0x1999...9
  u128 m = 0;
  const char* d = digits;
  while ((e > 0 || (*d != '\0' && e > -28)) && (m < kTenthOfMax || (m == kTenthOfMax && *d <= '5'))) {
    m *= 10;
    if (*d != '\0') m += static_cast<unsigned>(*d++ - '0');
    --e;
  }
  if (*d >= '5') {
    bool roundUp = true;
    // A 5 after an even digit with nothing but zeros behind it (the
    // runtime looks at 20 of them at most) is a tie and stays.
    const bool previousEven = d == digits || ((d[-1] - '0') % 2) == 0;
    if (*d == '5' && previousEven) {
      const char* z = d + 1;
      int count = 20;
      while (*z == '0' && count != 0) {
        ++z;
        --count;
      }
      if (*z == '\0' || count == 0) roundUp = false;
    }
    if (roundUp) {
      ++m;
      if (m > kMaxMantissa) {
        m = kTenthOfMax + 1;
        ++e;
      }
    }
  }
  if (e > 0) throw std::overflow_error("decimal overflow: " + std::string(text));
  if (e <= -29) return DecimalBits::Make(0, negative, kMaxScale);
  return DecimalBits::Make(m, negative, -e);
}

}  // namespace Raid
