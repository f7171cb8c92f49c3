/*
 * Compares a length with the expected one and words a mismatch with both numbers, as in "GCM nonce
 * must be 12 bytes, got 11".
 */
#include "platform/crypto/aes_key_checks.h"

#include <string>

namespace platform::aes_checks {

std::optional<Error> ExpectSize(std::string_view what, ByteView bytes, std::size_t expected) {
  if (bytes.size() == expected) return std::nullopt;
  return Error{ErrorKind::kInvalidArgument, std::string(what) + " must be " + std::to_string(expected) +
                                                " bytes, got " + std::to_string(bytes.size())};
}

}  // namespace platform::aes_checks
