#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <optional>

#include "platform/crypto/aes.h"
#include "platform/crypto/aes_key_checks.h"
#include "platform/crypto/openssl_support.h"

namespace platform {
namespace {

std::optional<Error> CheckKeyAndNonce(ByteView key, ByteView nonce) {
  if (auto error = aes_checks::ExpectSize("AES-256 key", key, kAes256KeySize)) return error;
  return aes_checks::ExpectSize("GCM nonce", nonce, kGcmNonceSize);
}

// Sets up `context` for AES-256-GCM in the given direction with key and
// nonce, and feeds the associated data.
bool Start(EVP_CIPHER_CTX* context, bool encrypt, ByteView key, ByteView nonce, ByteView aad) {
  const int enc = encrypt ? 1 : 0;
  std::size_t ignored = 0;
  return EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, enc) == 1 &&
         EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kGcmNonceSize), nullptr) == 1 &&
         EVP_CipherInit_ex(context, nullptr, nullptr, key.data(), nonce.data(), enc) == 1 &&
         openssl::CipherUpdate(context, aad, nullptr, &ignored);
}

}  // namespace

Result<GcmSealed> AesGcmEncrypt(ByteView key, ByteView nonce, ByteView plaintext, ByteView aad) {
  if (auto error = CheckKeyAndNonce(key, nonce)) return *std::move(error);
  auto context = openssl::NewCipherContext();
  if (!context) return context.GetError();
  EVP_CIPHER_CTX* ctx = context.Value().get();

  GcmSealed sealed{Bytes(plaintext.size()), {}};
  std::size_t written = 0;
  // GCM is a stream mode: the final call writes nothing, but wants a buffer.
  std::array<std::uint8_t, kAesBlockSize> tail{};
  int final_written = 0;
  if (!Start(ctx, true, key, nonce, aad) ||
      !openssl::CipherUpdate(ctx, plaintext, sealed.ciphertext.data(), &written) ||
      EVP_EncryptFinal_ex(ctx, tail.data(), &final_written) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize), sealed.tag.data()) != 1) {
    return openssl::LibraryError("AES-256-GCM encryption");
  }
  return sealed;
}

Result<Bytes> AesGcmDecrypt(ByteView key, ByteView nonce, ByteView ciphertext, ByteView tag, ByteView aad) {
  if (auto error = CheckKeyAndNonce(key, nonce)) return *std::move(error);
  if (auto error = aes_checks::ExpectSize("GCM tag", tag, kGcmTagSize)) return *std::move(error);
  auto context = openssl::NewCipherContext();
  if (!context) return context.GetError();
  EVP_CIPHER_CTX* ctx = context.Value().get();

  Bytes plaintext(ciphertext.size());
  std::size_t written = 0;
  // OpenSSL takes the expected tag through a non-const pointer but only reads it.
  std::array<std::uint8_t, kGcmTagSize> expected_tag{};
  std::copy(tag.begin(), tag.end(), expected_tag.begin());
  if (!Start(ctx, false, key, nonce, aad) || !openssl::CipherUpdate(ctx, ciphertext, plaintext.data(), &written) ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), expected_tag.data()) != 1) {
    Wipe(plaintext);
    return openssl::LibraryError("AES-256-GCM decryption");
  }
  std::array<std::uint8_t, kAesBlockSize> tail{};
  int final_written = 0;
  if (EVP_DecryptFinal_ex(ctx, tail.data(), &final_written) != 1) {
    // The text was decrypted before the tag could be checked: it must not
    // outlive the refusal.
    Wipe(plaintext);
    openssl::ClearErrors();
    return Error{ErrorKind::kRejected, "AES-256-GCM authentication failed: the tag does not match"};
  }
  return plaintext;
}

}  // namespace platform
