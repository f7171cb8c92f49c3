// PBKDF2 with HMAC-SHA256 (RFC 8018) on OpenSSL: turns a password and a salt
// into key material, e.g. a 32-byte AES-256 key.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/crypto/bytes.h"
#include "platform/result.h"

namespace platform {

// kInvalidArgument for zero iterations or a zero key length. The password
// and salt are taken as bytes; an empty password or salt is allowed.
Result<SecretBytes> Pbkdf2HmacSha256(ByteView password, ByteView salt, std::uint32_t iterations,
                                     std::size_t key_length);

}  // namespace platform
