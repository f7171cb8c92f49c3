/*
 * Wraps libqrencode: the text is checked, copied into a C string, encoded at the smallest version
 * that fits, and its modules are copied into a QrMatrix. The library's symbol lives only within
 * EncodeQr, so the matrix owns all it needs. Failures come back from the library through errno and
 * are turned into error kinds.
 */
#include "platform/qr/qr_code.h"

#include <qrencode.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace platform {
namespace {

QRecLevel ToLibraryLevel(QrErrorCorrection level) {
  switch (level) {
    case QrErrorCorrection::kLow:
      return QR_ECLEVEL_L;
    case QrErrorCorrection::kMedium:
      return QR_ECLEVEL_M;
    case QrErrorCorrection::kQuartile:
      return QR_ECLEVEL_Q;
    case QrErrorCorrection::kHigh:
      return QR_ECLEVEL_H;
  }
  return QR_ECLEVEL_L;
}

// As the deleter of a unique_ptr, it frees the library's symbol on every way out of EncodeQr.
struct QrCodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

QrMatrix::QrMatrix(int size, std::vector<bool> dark) : size_(size), dark_(std::move(dark)) {}

Result<QrMatrix> EncodeQr(std::string_view text, QrErrorCorrection level) {
  if (text.empty()) return Error{ErrorKind::kInvalidArgument, "a QR code needs a non-empty text"};
  // The library would stop at the first NUL and encode only the text before it.
  if (text.find('\0') != std::string_view::npos) {
    return Error{ErrorKind::kInvalidArgument, "a QR code text must not contain NUL characters"};
  }
  // libqrencode reads a NUL-terminated string; string_view does not promise one.
  const std::string terminated(text);
  // Cleared so that an older error is not taken for this call's.
  errno = 0;
  // Byte mode for everything outside the alphanumeric set keeps UTF-8 intact;
  // case-sensitive so lower-case letters are not upper-cased.
  std::unique_ptr<QRcode, QrCodeFree> code(
      QRcode_encodeString(terminated.c_str(), 0, ToLibraryLevel(level), QR_MODE_8, 1));
  if (!code) {
    // Saved at once, before building the message can change errno.
    const int reason = errno;
    if (reason == ERANGE) {
      return Error{ErrorKind::kDoesNotFit, "the text of " + std::to_string(text.size()) +
                                               " bytes does not fit in a QR code at this error correction level"};
    }
    return Error{ErrorKind::kInternal, std::string("QR encoding failed: ") + std::strerror(reason)};
  }
  const int size = code->width;
  std::vector<bool> dark(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
  // The lowest bit of each byte is the module's colour; the other bits tell what kind of module it
  // is.
  for (std::size_t i = 0; i < dark.size(); ++i) dark[i] = (code->data[i] & 1) != 0;
  return QrMatrix(size, std::move(dark));
}

}  // namespace platform
