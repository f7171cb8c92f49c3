// Base64 (RFC 4648, standard alphabet, with padding) on OpenSSL. Decoding is
// strict: anything but canonical padded Base64 is an error, never garbage.
#pragma once

#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"
#include "platform/result.h"

namespace platform {

std::string Base64Encode(ByteView data);

// Fails with kMalformed for a length that is not a multiple of four, a
// character outside the alphabet (whitespace included), padding anywhere but
// at the end, or non-zero bits left over in the last character.
Result<Bytes> Base64Decode(std::string_view text);

}  // namespace platform
