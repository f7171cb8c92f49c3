// Shared plumbing of the OpenSSL-backed crypto services: the library's error
// text as a platform error, an owned cipher context, and cipher updates over
// inputs larger than OpenSSL's int lengths.
#pragma once

#include <memory>
#include <string_view>

#include "platform/crypto/bytes.h"
#include "platform/result.h"

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace platform::openssl {

// kInternal error naming the failed step and OpenSSL's reason; empties
// OpenSSL's error queue of this thread so later calls start clean.
Error LibraryError(std::string_view step);

// Drops whatever OpenSSL queued for this thread, after a failure that is
// reported in this system's own words.
void ClearErrors();

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const;
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

Result<CipherContext> NewCipherContext();

// EVP_CipherUpdate over the whole input, in int-sized pieces. `out` may be
// null to feed associated data. Returns false when OpenSSL refuses.
bool CipherUpdate(EVP_CIPHER_CTX* context, ByteView in, std::uint8_t* out, std::size_t* written);

}  // namespace platform::openssl
