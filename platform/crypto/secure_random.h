// Cryptographically secure random numbers from OpenSSL's generator: random
// bytes and unbiased integers in [0, n).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/crypto/bytes.h"
#include "platform/result.h"

namespace platform {

Result<Bytes> SecureRandomBytes(std::size_t count);

// A uniformly drawn integer in [0, n). kInvalidArgument for n = 0, kInternal
// when the generator cannot be seeded.
Result<std::uint64_t> SecureRandomBelow(std::uint64_t n);

// One step of the rejection sampling behind SecureRandomBelow: maps a uniform
// draw over all values of UInt to [0, n) without modulo bias, or refuses the
// draw (nullopt) so the caller draws again. The refused draws are the lowest
// 2^bits mod n values, which leaves a whole number of copies of [0, n); fewer
// than n draws out of 2^bits are ever refused. n must be at least 1.
template <std::unsigned_integral UInt>
constexpr std::optional<UInt> ReduceBelow(UInt n, UInt draw) {
  // (2^bits - n) mod n == 2^bits mod n, computed without overflow.
  const UInt refused = static_cast<UInt>(static_cast<UInt>(0 - n) % n);
  if (draw < refused) return std::nullopt;
  return static_cast<UInt>(draw % n);
}

}  // namespace platform
