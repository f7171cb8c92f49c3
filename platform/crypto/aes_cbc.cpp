/*
 * Encrypts and decrypts whole buffers with AES-256-CBC through OpenSSL's EVP interface. Both
 * public functions check sizes, take a fresh cipher context and an output buffer one block larger
 * than the input, and leave the work to Run. Its Outcome is then turned into the caller's Error,
 * and a failed decryption wipes its buffer first.
 */
#include <openssl/evp.h>

#include <optional>

#include "platform/crypto/aes.h"
#include "platform/crypto/aes_key_checks.h"
#include "platform/crypto/openssl_support.h"

namespace platform {
namespace {

// Must pass before Run: OpenSSL gets bare pointers without lengths and would read past a short key
// or IV.
std::optional<Error> CheckKeyAndIv(ByteView key, ByteView iv) {
  if (auto error = aes_checks::ExpectSize("AES-256 key", key, kAes256KeySize)) return error;
  return aes_checks::ExpectSize("CBC initialisation vector", iv, kAesBlockSize);
}

enum class Outcome { kDone, kLibraryFailure, kBadPadding };

// AES-256-CBC with PKCS#7 padding (OpenSSL's default) in one direction.
// `out` must hold the input plus one block; it is cut to what was written.
Outcome Run(EVP_CIPHER_CTX* context, bool encrypt, ByteView key, ByteView iv, ByteView in, Bytes& out) {
  const int enc = encrypt ? 1 : 0;
  std::size_t written = 0;
  if (EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), enc) != 1 ||
      !openssl::CipherUpdate(context, in, out.data(), &written)) {
    return Outcome::kLibraryFailure;
  }
  int final_written = 0;
  // Encrypting, this writes the padded last block; decrypting, it checks and strips the padding.
  // Five plain bytes: the update writes 0 and this 16, so 21 bytes are cut to 16.
  if (EVP_CipherFinal_ex(context, out.data() + written, &final_written) != 1) {
    return encrypt ? Outcome::kLibraryFailure : Outcome::kBadPadding;
  }
  out.resize(written + static_cast<std::size_t>(final_written));
  return Outcome::kDone;
}

}  // namespace

Result<Bytes> AesCbcEncrypt(ByteView key, ByteView iv, ByteView plaintext) {
  if (auto error = CheckKeyAndIv(key, iv)) return *std::move(error);
  auto context = openssl::NewCipherContext();
  if (!context) return context.GetError();
  Bytes ciphertext(plaintext.size() + kAesBlockSize);
  if (Run(context.Value().get(), true, key, iv, plaintext, ciphertext) != Outcome::kDone) {
    return openssl::LibraryError("AES-256-CBC encryption");
  }
  return ciphertext;
}

Result<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView ciphertext) {
  if (auto error = CheckKeyAndIv(key, iv)) return *std::move(error);
  // With broken lengths ruled out here, a failing final step in Run can be reported as bad
  // padding.
  if (ciphertext.empty() || ciphertext.size() % kAesBlockSize != 0) {
    return Error{ErrorKind::kMalformed, "AES-CBC cipher text must be a non-empty whole number of 16-byte blocks"};
  }
  auto context = openssl::NewCipherContext();
  if (!context) return context.GetError();
  Bytes plaintext(ciphertext.size() + kAesBlockSize);
  switch (Run(context.Value().get(), false, key, iv, ciphertext, plaintext)) {
    case Outcome::kDone:
      return plaintext;
    case Outcome::kBadPadding:
      // Blocks before the last may already be decrypted in the buffer.
      Wipe(plaintext);
      openssl::ClearErrors();
      return Error{ErrorKind::kRejected, "AES-256-CBC decryption failed: the padding does not check out"};
    case Outcome::kLibraryFailure:
      break;
  }
  Wipe(plaintext);
  return openssl::LibraryError("AES-256-CBC decryption");
}

}  // namespace platform
