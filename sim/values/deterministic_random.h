// DeterministicRandom: the seeded generator behind every random decision of
// a match (Knuth's subtractive generator, the backend runtime's legacy
// algorithm), bit for bit, so that client and backend draw identical numbers
// from the same seeds.
#pragma once

#include <cstddef>
#include <cstdint>

class DeterministicRandom {
 public:
  explicit DeterministicRandom(int32_t seed);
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
  virtual int32_t Next(int32_t minValue, int32_t maxValue);
  // [0, 1); one internal sample.
  virtual double Sample();
  // One internal sample per byte, in order. Null data with a non-zero size
  // throws std::invalid_argument naming "buffer", drawing nothing.
  virtual void NextBytes(uint8_t* data, size_t size);

 private:
  int32_t InternalSample();
  double LargeRangeSample();

  int m_WriteIndex = 0;
  int m_ReadIndex = 21;
  int32_t m_SeedTable[56] = {};
};
