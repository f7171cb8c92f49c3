/*
 * Draws random bytes from OpenSSL, and builds bounded integers by drawing 64 bits at a time until
 * ReduceBelow accepts a draw.
 */
#include "platform/crypto/secure_random.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/crypto/openssl_support.h"

namespace platform {
namespace {

// Splits the request because RAND_bytes takes an int length. After a failure the buffer may be
// partly filled, so callers return an error instead of its content.
bool Fill(std::uint8_t* out, std::size_t count) {
  constexpr std::size_t kPiece = std::size_t{1} << 30;
  for (std::size_t offset = 0; offset < count; offset += kPiece) {
    const std::size_t piece = std::min(kPiece, count - offset);
    if (RAND_bytes(out + offset, static_cast<int>(piece)) != 1) return false;
  }
  return true;
}

}  // namespace

Result<Bytes> SecureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  if (!Fill(bytes.data(), count)) return openssl::LibraryError("drawing secure random bytes");
  return bytes;
}

Result<std::uint64_t> SecureRandomBelow(std::uint64_t n) {
  // Must come before ReduceBelow, which takes a remainder by n.
  if (n == 0) return Error{ErrorKind::kInvalidArgument, "the range [0, n) needs n of at least 1"};
  // Each draw is refused with a chance below one half, so this ends quickly.
  while (true) {
    std::uint8_t raw[sizeof(std::uint64_t)];
    if (!Fill(raw, sizeof raw)) return openssl::LibraryError("drawing a secure random integer");
    std::uint64_t draw = 0;
    std::memcpy(&draw, raw, sizeof draw);
    // For n = 36, 2^64 mod 36 is 16: draws 0 to 15 are refused, 16 gives 16 and 36 gives 0.
    if (auto value = ReduceBelow(n, draw)) return *value;
  }
}

}  // namespace platform
