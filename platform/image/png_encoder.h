// PNG files of RGBA images, written with libpng.
#pragma once

#include <filesystem>

#include "platform/crypto/bytes.h"
#include "platform/image/rgba_image.h"
#include "platform/result.h"

namespace platform {

// kInvalidArgument for an empty image or one whose pixel count does not
// match its size; kInternal when libpng fails.
Result<Bytes> EncodePng(const RgbaImage& image);

// Encodes and writes the file, replacing one that exists; kIo when the file
// cannot be written.
Result<void> WritePngFile(const std::filesystem::path& path, const RgbaImage& image);

}  // namespace platform
