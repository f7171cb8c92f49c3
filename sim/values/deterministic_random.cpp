#include "sim/values/deterministic_random.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int32_t kModulus = 2147483647;
constexpr int32_t kSeedBase = 161803398;

// The seeding's arithmetic is that modulo kModulus, but for two steps
// whose operands leave the range: the first value, kSeedBase - |seed|, is
// negative for most seeds and is subtracted from entry 24 in the first pass,
// and has entry 31 subtracted from it at the end of that pass. Either
// difference may wrap around 32 bits, which is off by 2 modulo kModulus;
// every other difference of values in [0, kModulus) is exact. So each
// seeded entry is (scale * u + offset) mod kModulus, u being the first value
// modulo kModulus and the offset depending on the wraps that happened
// (bit 0 at entry 24, bit 1 at entry 55): one multiplication instead of the
// 274 dependent steps of the full table. So is each of the first 34 draws,
// the difference of two seeded entries. entry24 and entry31 are the other
// operands of the two differences that may wrap, in the same form.
struct SeedFormulas {
  static constexpr uint64_t kM = kModulus;
  struct Form {
    uint64_t scale = 0;
    uint64_t offset = 0;
  };
  static constexpr Form Minus(Form a, Form b) {
    return {(a.scale + kM - b.scale) % kM, (a.offset + kM - b.offset) % kM};
  }

  struct Offsets {
    uint32_t entry[56] = {};
    uint32_t draw[35] = {};
  };

  // Entry 24 before the first pass, and entry 31 after it: what the first
  // value meets.
  Form entry24;
  Form entry31;
  uint32_t entryScale[56];
  uint32_t drawScale[35];
  Offsets offsets[4];

  constexpr SeedFormulas() : entry24(), entry31(), entryScale(), drawScale(), offsets() {
    Form chain[56];
    Form mj{1, 0};
    Form mk{0, 1};
    chain[55] = mj;
    for (int i = 1; i < 55; ++i) {
      chain[(21 * i) % 55] = mk;
      const Form next = Minus(mj, mk);
      mj = mk;
      mk = next;
    }
    entry24 = chain[24];
    entry31 = Minus(chain[31], Minus(chain[7], chain[38]));
    for (int wraps = 0; wraps < 4; ++wraps) {
      Form table[56];
      for (int i = 0; i < 56; ++i) table[i] = chain[i];
      for (int pass = 1; pass < 5; ++pass) {
        for (int i = 1; i < 56; ++i) {
          table[i] = Minus(table[i], table[1 + (i + 30) % 55]);
          // A difference above 2^31 - 1 lost 2^32 = 2 * kModulus + 2; one
          // below -2^31 gained it.
          if (pass == 1 && i == 24 && (wraps & 1) != 0) table[i] = Minus(table[i], Form{0, 2});
          if (pass == 1 && i == 55 && (wraps & 2) != 0) table[i] = Minus(table[i], Form{0, kM - 2});
        }
      }
      for (int i = 0; i < 56; ++i) {
        entryScale[i] = static_cast<uint32_t>(table[i].scale);
        offsets[wraps].entry[i] = static_cast<uint32_t>(table[i].offset);
      }
      for (int k = 1; k <= 34; ++k) {
        const Form draw = Minus(table[k], table[k + 21]);
        drawScale[k] = static_cast<uint32_t>(draw.scale);
        offsets[wraps].draw[k] = static_cast<uint32_t>(draw.offset);
      }
    }
  }
};
constexpr SeedFormulas kSeedFormulas;

// (a * u + b) mod kModulus for a, u, b below kModulus. kModulus is 2^31 - 1,
// so 2^31 is 1 modulo it: folding the bits above 31 onto the low ones
// reduces without a division.
uint32_t MultiplyAddMod(uint32_t a, uint32_t u, uint32_t b) {
  constexpr uint64_t m = kModulus;
  uint64_t x = static_cast<uint64_t>(a) * u + b;  // below 2^62 + 2^31
  x = (x & m) + (x >> 31);                        // below 2^32
  x = (x & m) + (x >> 31);                        // at most kModulus + 1
  return static_cast<uint32_t>(x >= m ? x - m : x);
}

int32_t TickCount() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

}  // namespace

DeterministicRandom DeterministicRandom::FromClock() { return DeterministicRandom(TickCount()); }

// The wraps are decided by the two differences that take in the first value
// (kSeedBase - |seed|, in int64 here). For 8 of the 2^32 seeds one of them
// lands on 2^31 - 1, 2^31 or -1, outside [0, kModulus), and the steps after
// it are not modular arithmetic; their tables come out the same all the
// same, as a check of every seed against the step-by-step table showed.
void DeterministicRandom::Seed() {
  const int64_t subtraction = m_Seed == INT32_MIN ? kModulus : (m_Seed < 0 ? -int64_t{m_Seed} : m_Seed);
  const int64_t first = kSeedBase - subtraction;
  const auto residue = static_cast<uint32_t>(first < 0 ? first + kModulus : first);
  const auto value = [residue](const SeedFormulas::Form& f) {
    return int64_t{MultiplyAddMod(static_cast<uint32_t>(f.scale), residue, static_cast<uint32_t>(f.offset))};
  };
  int wraps = 0;
  if (first < 0) {
    if (value(kSeedFormulas.entry24) - first > INT32_MAX) wraps |= 1;
    if (first - value(kSeedFormulas.entry31) < INT32_MIN) wraps |= 2;
  }
  m_SeedResidue = residue;
  m_SeedVariant = wraps;
  m_FreshDraws = 55;
  m_WriteIndex = 0;
}

// Draw k of the first 55 writes entry k, still the seeded value, and reads
// entry k + 21: seeded too up to draw 34, then one that draw k - 34 wrote.
// So these draws need no table built beforehand, and a generator that
// draws a handful of numbers, as most of a match's do, never builds it.
int32_t DeterministicRandom::FreshSample() {
  if (m_FreshDraws == kUnseeded) Seed();
  const int k = ++m_WriteIndex;
  const SeedFormulas::Offsets& offsets = kSeedFormulas.offsets[m_SeedVariant];
  int32_t r;
  if (k <= 34) {
    m_ReadIndex = k + 21;
    r = static_cast<int32_t>(MultiplyAddMod(kSeedFormulas.drawScale[k], m_SeedResidue, offsets.draw[k]));
  } else {
    m_ReadIndex = k - 34;
    const auto entry =
        static_cast<int32_t>(MultiplyAddMod(kSeedFormulas.entryScale[k], m_SeedResidue, offsets.entry[k]));
    r = Subtract(entry, m_SeedTable[k - 34]);
  }
  m_SeedTable[k] = r;
  --m_FreshDraws;
  return r;
}

int32_t DeterministicRandom::Next() { return InternalSample(); }

double DeterministicRandom::LargeRangeSample() {
  int32_t a = InternalSample();
  const bool negative = InternalSample() % 2 == 0;
  if (negative) a = -a;
  double d = a;
  d += 2147483646.0;
  d /= 4294967293.0;
  return d;
}

void DeterministicRandom::ThrowMinAboveMax() { throw std::out_of_range("minValue: must not be greater than maxValue"); }

int32_t DeterministicRandom::NextLargeRange(int32_t minValue, int32_t maxValue, int64_t range) {
  // In [minValue, maxValue] by construction, so the conversion is exact.
  const auto result = static_cast<int32_t>(std::floor(LargeRangeSample() * static_cast<double>(range) + minValue));
  return result == maxValue ? minValue : result;
}

void DeterministicRandom::NextBytes(uint8_t* data, size_t size) {
  if (data == nullptr && size != 0) throw std::invalid_argument("buffer: must not be null");
  for (size_t i = 0; i < size; ++i) {
    data[i] = static_cast<uint8_t>(InternalSample() & 0xFF);
  }
}
