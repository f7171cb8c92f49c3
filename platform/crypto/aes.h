// AES-256 on OpenSSL in the two modes the client uses: GCM (authenticated,
// 12-byte nonce, 16-byte tag, optional associated data) and CBC with PKCS#7
// padding. Wrong sizes of key, nonce, IV or tag are kInvalidArgument errors.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/crypto/bytes.h"
#include "platform/result.h"

namespace platform {

inline constexpr std::size_t kAes256KeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr std::size_t kGcmNonceSize = 12;
inline constexpr std::size_t kGcmTagSize = 16;

struct GcmSealed {
  Bytes ciphertext;  // as long as the plain text
  std::array<std::uint8_t, kGcmTagSize> tag;
};

// A nonce must never be used twice with the same key.
Result<GcmSealed> AesGcmEncrypt(ByteView key, ByteView nonce, ByteView plaintext, ByteView aad = {});

// A tag that does not match the key, nonce, cipher text and associated data
// gives kRejected and no plain text at all: nothing decrypted leaves.
Result<Bytes> AesGcmDecrypt(ByteView key, ByteView nonce, ByteView ciphertext, ByteView tag, ByteView aad = {});

// PKCS#7 pads to whole blocks, so the cipher text is always 1 to 16 bytes
// longer than the plain text (an empty text gives one block).
Result<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plaintext);

// A cipher text that is empty or not whole blocks gives kMalformed; padding
// that does not check out gives kRejected. CBC carries no authentication: a
// wrong key is only noticed when its padding fails, which it usually does.
Result<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView ciphertext);

}  // namespace platform
