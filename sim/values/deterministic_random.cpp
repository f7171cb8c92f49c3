#include "sim/values/deterministic_random.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

constexpr int32_t kModulus = 2147483647;
constexpr int32_t kSeedBase = 161803398;

// The generator's rules are 32-bit signed arithmetic that wraps; computed in
// unsigned types so that the wrap is defined.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// v + kModulus when v is negative, else v. Without a branch: the sign of a
// difference of table entries is a coin toss, and a mispredicted branch per
// entry made seeding (three generators a round) cost a microsecond.
int32_t LiftNegative(int32_t v) {
  const uint32_t mask = static_cast<uint32_t>(-static_cast<int32_t>(static_cast<uint32_t>(v) >> 31));
  return static_cast<int32_t>(static_cast<uint32_t>(v) + (mask & static_cast<uint32_t>(kModulus)));
}

int32_t TickCount() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

}  // namespace

DeterministicRandom DeterministicRandom::FromClock() { return DeterministicRandom(TickCount()); }

void DeterministicRandom::FillSeedTable() {
  const int32_t seed = m_Seed;
  const int32_t subtraction = seed == INT32_MIN ? kModulus : (seed < 0 ? -seed : seed);
  int32_t mj = kSeedBase - subtraction;
  m_SeedTable[55] = mj;
  int32_t mk = 1;
  // Entry (21 * i) % 55 takes the i-th value of the sequence, for i = 1 to
  // 54. Unrolled at compile time, so that every index is a constant and
  // each entry costs its subtraction and store.
  const auto place = [&]<int I>() {
    constexpr int ii = (21 * I) % 55;
    m_SeedTable[ii] = mk;
    const int32_t next = LiftNegative(WrapSub(mj, mk));
    mj = mk;
    mk = next;
  };
  const auto placeAll = [&]<int... I>(std::integer_sequence<int, I...>) { (place.template operator()<I + 1>(), ...); };
  placeAll(std::make_integer_sequence<int, 54>());
  for (int k = 1; k < 5; ++k) {
    // Entry i takes away entry 1 + (i + 30) % 55: i + 31 up to i = 24, then
    // i - 24. Two loops, so that each is free of a carried dependence
    // shorter than 24 entries and can be vectorised.
    for (int i = 1; i < 25; ++i) m_SeedTable[i] = LiftNegative(WrapSub(m_SeedTable[i], m_SeedTable[i + 31]));
    for (int i = 25; i < 56; ++i) m_SeedTable[i] = LiftNegative(WrapSub(m_SeedTable[i], m_SeedTable[i - 24]));
  }
  m_WriteIndex = 0;
  m_ReadIndex = 21;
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
