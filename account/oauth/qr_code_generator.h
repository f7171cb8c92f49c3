// `QrCodeGenerator`: a text (the log-in page address) as a QR code texture
// of width x height pixels, black modules on white with a one-module quiet
// zone, for a log-in on another device.
#pragma once

#include <string_view>

#include "engine/render/material.h"

namespace account {

class QrCodeGenerator {
 public:
  // Null, with an error log line, when the text cannot be encoded or the
  // symbol does not fit the size.
  static engine::TextureRef Generate(std::string_view text, int width, int height);
};

}  // namespace account
