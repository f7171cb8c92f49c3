/*
 * Checks the arguments against the limits of OpenSSL's PBKDF2 call, then derives the key straight
 * into a self-wiping buffer.
 */
#include "platform/crypto/pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/crypto/openssl_support.h"

namespace platform {

Result<SecretBytes> Pbkdf2HmacSha256(ByteView password, ByteView salt, std::uint32_t iterations,
                                     std::size_t key_length) {
  // OpenSSL takes the count and the lengths as int, so each is bounded before its cast; 2^31
  // iterations would otherwise turn negative.
  if (iterations == 0 || iterations > INT_MAX) {
    return Error{ErrorKind::kInvalidArgument, "PBKDF2 iterations must be between 1 and 2^31 - 1"};
  }
  if (key_length == 0 || key_length > INT_MAX) {
    return Error{ErrorKind::kInvalidArgument, "PBKDF2 key length must be between 1 and 2^31 - 1 bytes"};
  }
  if (password.size() > INT_MAX || salt.size() > INT_MAX) {
    return Error{ErrorKind::kInvalidArgument, "PBKDF2 password and salt must be under 2 GiB"};
  }
  // Sized up front and filled in place, so no plain buffer ever holds the derived key; on a
  // failure the destructor wipes what was written.
  SecretBytes key(key_length);
  // An empty password or salt still gets a valid pointer.
  static constexpr std::uint8_t kEmpty = 0;
  const std::uint8_t* password_data = password.empty() ? &kEmpty : password.data();
  const std::uint8_t* salt_data = salt.empty() ? &kEmpty : salt.data();
  if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password_data), static_cast<int>(password.size()), salt_data,
                        static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                        static_cast<int>(key_length), key.data()) != 1) {
    return openssl::LibraryError("PBKDF2-HMAC-SHA256");
  }
  return key;
}

}  // namespace platform
