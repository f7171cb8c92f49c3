// QR symbols on libqrencode: a text becomes a square matrix of dark and light
// modules, without the quiet zone around it (rendering adds that).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

// How much of the symbol may be damaged and still read: about 7, 15, 25 and
// 30 per cent. Higher levels hold less text.
enum class QrErrorCorrection { kLow, kMedium, kQuartile, kHigh };

class QrMatrix {
 public:
  QrMatrix(int size, std::vector<bool> dark);

  // Modules per side: 21 for version 1, four more per version.
  int Size() const { return size_; }
  // Column x, row y, both from 0 at the top-left corner.
  bool IsDark(int x, int y) const {
    return dark_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)];
  }

 private:
  int size_;
  std::vector<bool> dark_;
};

// Encodes the text's bytes (UTF-8 as it is) in the smallest symbol that holds
// them. kDoesNotFit when the text exceeds the largest symbol at this level;
// kInvalidArgument for an empty text or one holding a NUL character.
Result<QrMatrix> EncodeQr(std::string_view text, QrErrorCorrection level = QrErrorCorrection::kLow);

}  // namespace platform
