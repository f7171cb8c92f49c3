// `TokenDecryptor`: opens the encrypted Tolk token of a successful attempt.
// The token is Base64 of: a 16-byte salt (read as UTF-8 text), a 12-byte
// nonce, the cipher text (possibly empty) and a 16-byte tag. The key is
// PBKDF2-HMAC-SHA256 of the attempt key over the salt text's UTF-8 bytes,
// 100,000 rounds, 32 bytes, derived for each call and wiped after it; the
// cipher is AES-256-GCM without associated data. The plain text is read as
// UTF-8 with its trailing NUL characters removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto/bytes.h"
#include "platform/result.h"

namespace account {

class TokenDecryptor {
 public:
  static constexpr std::size_t kSaltSize = 16;
  static constexpr std::size_t kNonceSize = 12;
  static constexpr std::size_t kTagSize = 16;
  static constexpr std::size_t kMinimumSize = kSaltSize + kNonceSize + kTagSize;
  static constexpr std::uint32_t kIterations = 100000;
  static constexpr std::size_t kKeySize = 32;

  // The messages of the three failures, each logged as an error first.
  static constexpr std::string_view kCryptographicError = "Decryption failed due to cryptographic error.";
  static constexpr std::string_view kFormatError = "Invalid input format. Expected Base64 string.";
  static constexpr std::string_view kOtherError = "An error occurred during decryption.";

  // The Tolk token, or an error whose message is one of the three above.
  static platform::Result<std::string> Decrypt(std::string_view encryptedToken, std::string_view password);

  // The 32-byte key of a password over a salt text's UTF-8 bytes.
  static platform::Result<platform::SecretBytes> DeriveKey(std::string_view password, std::string_view saltText);

  // `length` bytes from `offset`; the caller has checked the bounds.
  static platform::Bytes Slice(platform::ByteView data, std::size_t offset, std::size_t length);

  // Bytes read as UTF-8 text, each malformed sequence as U+FFFD (as the
  // salt and the plain text are read).
  static std::string ReadUtf8(platform::ByteView bytes);
};

}  // namespace account
