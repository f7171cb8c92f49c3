/*
 * Adapts three OpenSSL habits for the crypto services: errors queued per thread, contexts freed by
 * hand and lengths passed as int.
 */
#include "platform/crypto/openssl_support.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <string>

namespace platform::openssl {

Error LibraryError(std::string_view step) {
  std::string message(step);
  // Takes the oldest queued error; 0 means the queue was empty, and the message is then the step
  // alone.
  const unsigned long code = ERR_get_error();
  if (code != 0) {
    std::array<char, 256> reason{};
    ERR_error_string_n(code, reason.data(), reason.size());
    message += ": ";
    message += reason.data();
  }
  ERR_clear_error();
  return {ErrorKind::kInternal, std::move(message)};
}

void ClearErrors() { ERR_clear_error(); }

void CipherContextFree::operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }

Result<CipherContext> NewCipherContext() {
  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) return LibraryError("creating a cipher context");
  return context;
}

bool CipherUpdate(EVP_CIPHER_CTX* context, ByteView in, std::uint8_t* out, std::size_t* written) {
  // 2^30 fits an int with room to spare: 2.5 GiB of input takes three calls, of 1, 1 and 0.5 GiB.
  // Empty input makes no call and succeeds.
  constexpr std::size_t kPiece = std::size_t{1} << 30;
  *written = 0;
  for (std::size_t offset = 0; offset < in.size(); offset += kPiece) {
    const ByteView piece = in.subspan(offset, std::min(kPiece, in.size() - offset));
    int piece_written = 0;
    // Output advances by what was written, not by what was read, since a block cipher may hold
    // back an incomplete block.
    if (EVP_CipherUpdate(context, out == nullptr ? nullptr : out + *written, &piece_written, piece.data(),
                         static_cast<int>(piece.size())) != 1) {
      return false;
    }
    *written += static_cast<std::size_t>(piece_written);
  }
  return true;
}

}  // namespace platform::openssl
