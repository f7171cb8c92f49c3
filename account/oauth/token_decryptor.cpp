/*
 * Turns a Base64 token into plain text in one pass: decode, check the size, cut out the four
 * parts, derive the key, open the cipher and trim the text. A step that fails ends the call
 * through one helper, which logs the detailed cause and returns a fixed message. No state is kept
 * between calls.
 */
#include "account/oauth/token_decryptor.h"

#include "core/log/game_log.h"
#include "engine/text/text_utf8.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"

namespace account {

namespace {

// The log line gets the detailed cause, the caller only the general text in raised. The error kind
// is kRejected for all failures, so a caller can tell them apart by the message alone.
platform::Error Failure(std::string_view logPrefix, std::string_view cause, std::string_view raised) {
  GameUtils::GameLog::LogError(std::string(logPrefix) + std::string(cause));
  return platform::Error{platform::ErrorKind::kRejected, std::string(raised)};
}

}  // namespace

platform::Result<std::string> TokenDecryptor::Decrypt(std::string_view encryptedToken, std::string_view password) {
  const platform::Result<platform::Bytes> decoded = platform::Base64Decode(encryptedToken);
  if (!decoded) return Failure("FormatException during decryption: ", decoded.GetError().message, kFormatError);
  const platform::Bytes& data = decoded.Value();
  // Has to come before the slicing: the cipher size below is an unsigned subtraction and would
  // wrap around for a shorter input. With 16 + 12 + 16 = 44 bytes the check passes and the cipher
  // text is empty.
  if (data.size() < kMinimumSize) {
    GameUtils::GameLog::LogError("Input data is too short to contain required components.");
    return Failure("Exception during decryption: ", "Invalid input data.", kOtherError);
  }
  // The key depends on this reading: a salt byte 0xFF becomes the three bytes of U+FFFD, so the
  // key is derived over 18 bytes instead of 16.
  const std::string saltText = ReadUtf8(platform::ByteView(data).subspan(0, kSaltSize));
  const platform::Bytes nonce = Slice(data, kSaltSize, kNonceSize);
  const std::size_t cipherStart = kSaltSize + kNonceSize;
  // An input of 61 bytes leaves 61 - 28 - 16 = 17 bytes of cipher text.
  const std::size_t cipherSize = data.size() - cipherStart - kTagSize;
  const platform::Bytes cipher = Slice(data, cipherStart, cipherSize);
  const platform::Bytes tag = Slice(data, data.size() - kTagSize, kTagSize);

  const platform::Result<platform::SecretBytes> key = DeriveKey(password, saltText);
  if (!key) return Failure("Exception during decryption: ", key.GetError().message, kOtherError);
  platform::Result<platform::Bytes> plain = platform::AesGcmDecrypt(key.Value(), nonce, cipher, tag);
  if (!plain) {
    // A rejection by the cipher, such as a tag that does not match, gets its own message; other
    // errors fall through to the general one.
    if (plain.GetError().kind == platform::ErrorKind::kRejected) {
      return Failure("CryptoException during decryption: ", plain.GetError().message, kCryptographicError);
    }
    return Failure("Exception during decryption: ", plain.GetError().message, kOtherError);
  }
  std::string text = ReadUtf8(plain.Value());
  platform::Wipe(plain.Value());
  // A text that is empty or holds NULs alone gives npos and is erased from 0. NULs between other
  // characters stay.
  const std::size_t end = text.find_last_not_of('\0');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

platform::Result<platform::SecretBytes> TokenDecryptor::DeriveKey(std::string_view password,
                                                                  std::string_view saltText) {
  return platform::Pbkdf2HmacSha256(platform::AsBytes(password), platform::AsBytes(saltText), kIterations, kKeySize);
}

platform::Bytes TokenDecryptor::Slice(platform::ByteView data, std::size_t offset, std::size_t length) {
  const platform::ByteView part = data.subspan(offset, length);
  return platform::Bytes(part.begin(), part.end());
}

std::string TokenDecryptor::ReadUtf8(platform::ByteView bytes) {
  const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  std::string text;
  text.reserve(raw.size());
  std::size_t pos = 0;
  while (pos < raw.size()) engine::utf8::Append(text, engine::utf8::Next(raw, pos));
  return text;
}

}  // namespace account
