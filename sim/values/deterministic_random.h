// DeterministicRandom: the seeded generator behind every random decision of
// a match (Knuth's subtractive generator, the backend runtime's legacy
// algorithm), bit for bit, so that client and backend draw identical numbers
// from the same seeds.
#pragma once

#include <cstddef>
#include <cstdint>

class DeterministicRandom {
 public:
  // Nothing is computed before the first draw: a match seeds three
  // generators every round, some are never drawn from and most draw a few
  // numbers only (see FreshSample).
  explicit DeterministicRandom(int32_t seed) : m_Seed(seed) {}
  // Seeded with the tick count (milliseconds of the steady clock as an
  // int): draws that no seed reproduces, so every use is named.
  static DeterministicRandom FromClock();
  virtual ~DeterministicRandom() = default;
  DeterministicRandom(const DeterministicRandom&) = default;
  DeterministicRandom& operator=(const DeterministicRandom&) = default;

  // 0 to 2147483646; one internal sample.
  virtual int32_t Next();
  // minValue to maxValue - 1 (minValue when equal) through Sample(); two
  // internal samples for ranges wider than 2147483647. Throws
  // std::out_of_range naming "minValue" when minValue > maxValue, drawing
  // nothing.
  virtual int32_t Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) ThrowMinAboveMax();
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range > kModulus) return NextLargeRange(minValue, maxValue, range);
    // Sample() * range is never negative, so truncating it is its floor.
    const auto offset = static_cast<int64_t>(Sample() * static_cast<double>(range));
    const auto result = static_cast<int32_t>(minValue + offset);
    return result == maxValue ? minValue : result;
  }
  // [0, 1); one internal sample. A multiplication by the double nearest
  // 1 / 2147483647, not a division.
  virtual double Sample() { return InternalSample() * 4.656612875245797e-10; }
  // One internal sample per byte, in order. Null data with a non-zero size
  // throws std::invalid_argument naming "buffer", drawing nothing.
  virtual void NextBytes(uint8_t* data, size_t size);

 private:
  static constexpr int32_t kModulus = 2147483647;

  // The ranged draw is inline, so that a caller that knows the generator's
  // type draws without a call; the rare paths stay out of line.
  [[noreturn]] static void ThrowMinAboveMax();
  int32_t NextLargeRange(int32_t minValue, int32_t maxValue, int64_t range);

  void Seed();
  int32_t FreshSample();

  // The next entry at the write index, from its old value and the entry at
  // the read index.
  static int32_t Subtract(int32_t entry, int32_t other) {
    // The rules are 32-bit signed arithmetic that wraps, done unsigned.
    auto r = static_cast<int32_t>(static_cast<uint32_t>(entry) - static_cast<uint32_t>(other));
    if (r == kModulus) --r;
    // r + kModulus when r is negative, without a branch: its sign is a coin
    // toss.
    const auto u = static_cast<uint32_t>(r);
    return static_cast<int32_t>(u + ((0u - (u >> 31)) & static_cast<uint32_t>(kModulus)));
  }

  int32_t InternalSample() {
    // Not marked unlikely: most of a match's draws are among the first 55
    // of their generator.
    if (m_FreshDraws != 0) return FreshSample();
    if (++m_WriteIndex >= 56) m_WriteIndex = 1;
    if (++m_ReadIndex >= 56) m_ReadIndex = 1;
    const int32_t r = Subtract(m_SeedTable[m_WriteIndex], m_SeedTable[m_ReadIndex]);
    m_SeedTable[m_WriteIndex] = r;
    return r;
  }
  double LargeRangeSample();

  static constexpr int kUnseeded = -1;

  int32_t m_Seed;
  // How many of the first 55 draws are still to come, each reading entries
  // of the seeded table that FreshSample computes on demand; kUnseeded
  // before the first draw, 0 once the table is all in m_SeedTable.
  int m_FreshDraws = kUnseeded;
  // What the seeded table's entries are formulas of (see Seed).
  uint32_t m_SeedResidue = 0;
  int m_SeedVariant = 0;
  int m_WriteIndex = 0;
  int m_ReadIndex = 0;
  int32_t m_SeedTable[56] = {};
};
