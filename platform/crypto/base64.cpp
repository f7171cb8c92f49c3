#include "platform/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace platform {
namespace {

constexpr std::size_t kEncodeChunk = 3 * 1024 * 1024;
constexpr std::size_t kDecodeChunk = 4 * 1024 * 1024;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

Error Malformed(std::string message) { return {ErrorKind::kMalformed, std::move(message)}; }

std::size_t PaddingCount(std::string_view text) { return text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0; }

// OpenSSL's block decoder skips surrounding whitespace and does not check the
// padding or the leftover bits, so the text is checked here first.
std::optional<Error> CheckCanonical(std::string_view text) {
  if (text.size() % 4 != 0) return Malformed("Base64 text length is not a multiple of 4");
  const std::size_t padding = PaddingCount(text);
  const std::string_view body = text.substr(0, text.size() - padding);
  const std::size_t bad = body.find_first_not_of(kAlphabet);
  if (bad != std::string_view::npos) {
    return Malformed(body[bad] == '=' ? "Base64 padding before the end of the text"
                                      : "character outside the Base64 alphabet");
  }
  if (padding > 0) {
    // The last data character carries 4 (one '=') or 2 (two '=') bits too many.
    const std::size_t value = kAlphabet.find(body.back());
    const std::size_t unused_mask = (padding == 1) ? 0x03 : 0x0F;
    if ((value & unused_mask) != 0) return Malformed("Base64 text has non-zero trailing bits");
  }
  return std::nullopt;
}

}  // namespace

std::string Base64Encode(ByteView data) {
  std::string text(4 * ((data.size() + 2) / 3), '\0');
  // OpenSSL counts in int; whole groups of 3 bytes per call keep the output
  // of the calls contiguous.
  std::size_t out = 0;
  for (std::size_t in = 0; in < data.size(); in += kEncodeChunk) {
    const ByteView chunk = data.subspan(in, std::min(kEncodeChunk, data.size() - in));
    out += static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + out), chunk.data(),
                                                    static_cast<int>(chunk.size())));
  }
  return text;
}

Result<Bytes> Base64Decode(std::string_view text) {
  if (auto error = CheckCanonical(text)) return *std::move(error);
  Bytes data(3 * (text.size() / 4));
  std::size_t out = 0;
  for (std::size_t in = 0; in < text.size(); in += kDecodeChunk) {
    const std::string_view chunk = text.substr(in, kDecodeChunk);
    const int written = EVP_DecodeBlock(data.data() + out, reinterpret_cast<const unsigned char*>(chunk.data()),
                                        static_cast<int>(chunk.size()));
    if (written < 0) return Malformed("Base64 text could not be decoded");
    out += static_cast<std::size_t>(written);
  }
  // The block decoder counts padding as zero bytes; drop them.
  const std::size_t padding = PaddingCount(text);
  data.resize(out - padding);
  return data;
}

}  // namespace platform
